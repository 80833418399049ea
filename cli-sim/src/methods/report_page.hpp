#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// "report": the app's stored readiness summary beside the result's members, and the page its
// "path" names written into the app folder: one page for the report's stores with every finding
// of the readiness read, its fix and its link, for the owner's browser.
nlohmann::json write_report(Call& call);

}  // namespace fq::clisim
