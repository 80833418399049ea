#pragma once

#include <nlohmann/json.hpp>

namespace fq::util {

// The value with its object members in the order they iterate in (byte order of their names),
// made by taking the source apart: its texts and names are moved, and each of its lists and
// objects is given back as soon as it has been carried over. A big answer is then never held
// twice whole on its way to the page. `value` is left holding nothing worth reading.
nlohmann::ordered_json to_ordered_json(nlohmann::json&& value);

}  // namespace fq::util
