/*
 * Runs the ordinary stored read, then drops the "auto" rows from its finished result unless the
 * caller asked for them; a result without a "rows" list passes through unchanged.
 */
#include "methods/price_reads.hpp"

#include <algorithm>

#include "methods/read_engine.hpp"
#include "rpc/json_access.hpp"

namespace fq::clisim {

nlohmann::json read_current_prices(Call& call) {
  json result = stored_read(call);
  // A missing argument does not equal true, so leaving it out filters.
  const bool with_automatic =
      bool_member(object_member(call.params(), "args"), "with_automatic") == true;
  json* rows = result.contains("data") && result["data"].is_object() &&
                       result["data"].contains("rows") && result["data"]["rows"].is_array()
                   ? &result["data"]["rows"]
                   : nullptr;
  if (!with_automatic && rows != nullptr) {
    const auto equalized = [](const json& row) { return text_member(row, "kind") == "auto"; };
    rows->erase(std::remove_if(rows->begin(), rows->end(), equalized), rows->end());
  }
  return result;
}

}  // namespace fq::clisim
