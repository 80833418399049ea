#pragma once

#include <nlohmann/json.hpp>

namespace fq::tool {

// Whether a result of the tool reports success: an object whose "ok" member is the JSON value
// true (not a text "true", not 1).
inline bool reports_ok(const nlohmann::json& result) {
  if (!result.is_object()) return false;
  const auto ok = result.find("ok");
  return ok != result.end() && ok->is_boolean() && ok->get<bool>();
}

}  // namespace fq::tool
