#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// "account.check": signs in with the call's one store key and reports "status" ("ok",
// "no-apps", "permission", "revoked", "api-disabled" or "error"), "message", "fix", "docs",
// "principal" and "source".
nlohmann::json check_account(Call& call);

// "apps.list": every app the call's store keys can see, with "store" and "warnings".
nlohmann::json list_apps(Call& call);

}  // namespace fq::clisim
