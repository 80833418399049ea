#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fq::clisim {

// Dotted versions compared part by part as numbers (the leading digits of each part, 0 when it
// has none; missing parts are 0), so 2.10 is above 2.9 and 1.2 equals 1.2.0.
int version_compare(std::string_view a, std::string_view b);

// Live, in a staged rollout, halted or released: the phases in which a version is on sale.
bool on_sale(std::string_view phase);

// The release trains of a list of release entries ({"store", "version", "phase", ...}):
// {"current": the highest version on sale, "next": the highest version above it (or the highest
// of all when nothing is on sale)}, each {"version", "ios", "android"} or null.
nlohmann::json release_trains(const nlohmann::json& releases);

}  // namespace fq::clisim
