#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fq::clisim {

// Every PEM key of a "credentials" parameter (a key text, or the "private_key" of a service
// account's JSON text) in the wrappings other programs print keys in: its final line feed
// trimmed, line breaks turned into blanks, the body re-wrapped at 76 columns, the body on one
// line without its armour, JSON-escaped with escaped slashes, JSON-escaped twice, and indented.
std::vector<std::string> key_wrappings(const nlohmann::json& credentials);

}  // namespace fq::clisim
