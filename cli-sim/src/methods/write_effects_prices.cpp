// The price sheet import: recorded like any owner write, and the rows it applied become the
// stores' prices, so that the next "prices.current" and "prices.diff" show them.
#include <algorithm>

#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

bool same_place(const json& a, const json& b) {
  return text_member(a, "product") == text_member(b, "product") &&
         text_member(a, "store") == text_member(b, "store") &&
         text_member(a, "region") == text_member(b, "region");
}

json* data_list(json& reads, const char* method, const char* list) {
  json* data = reads.contains(method) ? &reads[method]["data"] : nullptr;
  if (data == nullptr || !data->is_object() || !data->contains(list) || !(*data)[list].is_array()) {
    return nullptr;
  }
  return &(*data)[list];
}

// The current price of the place, set by hand now: an equalized App Store price gives way to it.
void set_current_price(json& reads, const json& sheet_row) {
  json* rows = data_list(reads, "prices.current", "rows");
  if (rows == nullptr) return;
  for (auto& row : *rows) {
    if (same_place(row, sheet_row) && !member(row, "startDate")) {
      row["price"] = sheet_row["to"];
      row["kind"] = "manual";
      return;
    }
  }
  rows->push_back({{"product", sheet_row["product"]},
                   {"store", sheet_row["store"]},
                   {"region", sheet_row["region"]},
                   {"currency", text_or_empty(sheet_row, "currency")},
                   {"price", sheet_row["to"]},
                   {"kind", "manual"}});
}

void apply_place(json& reads, const json& place) {
  json* diff = data_list(reads, "prices.diff", "diff");
  if (diff == nullptr) return;
  for (auto& row : *diff) {
    if (!same_place(row, place) || !number_member(row, "to")) continue;
    set_current_price(reads, row);
    row["from"] = row["to"];
    row["change"] = "same";
  }
  if (json* changed = data_list(reads, "prices.diff", "changed")) {
    changed->erase(std::remove_if(changed->begin(), changed->end(),
                                  [&](const json& entry) { return same_place(entry, place); }),
                   changed->end());
  }
}

}  // namespace

EffectOutcome import_prices(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out = recorded_effect(input, app);
  if (!input.apply || !app.is_object()) return out;
  for (const auto& place : array_member(out.data, "applied")) apply_place(app["reads"], place);
  return out;
}

}  // namespace fq::clisim
