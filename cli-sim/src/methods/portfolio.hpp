#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// "portfolio.status" {"projects": [folder path or {"key", "virtual"}], "live"}: one entry per
// app in "apps" (project, app, summary, release, storeErrors, staleStores, catalog, check,
// errors) and "at". Without "live" it answers from the configs alone; with it the releases and
// the catalog parity are read from the stores the caller's keys reach.
nlohmann::json portfolio_status(Call& call);

}  // namespace fq::clisim
