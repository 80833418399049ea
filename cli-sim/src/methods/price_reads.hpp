#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// "prices.current": the stored prices, which confirmed sheet imports change. App Store prices
// that Apple equalized from the base territory ("kind" "auto") only with "with_automatic" true.
nlohmann::json read_current_prices(Call& call);

}  // namespace fq::clisim
