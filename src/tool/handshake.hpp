#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "confirm/confirm_token.hpp"

namespace fq::tool {

// The one dialect of the sidecar protocol this program speaks.
inline constexpr std::string_view kProtocol = "ferroquill-desktop/1";
inline constexpr std::string_view kHelloMethod = "session.hello";

// `ferroquill serve --stdio`: the tool as a sidecar speaking on its standard input and output.
std::vector<std::string> serve_arguments();

// The params of "session.hello": who greets, and the key of this child's confirm tokens as 64
// lower-case hex digits.
nlohmann::json hello_params(std::string_view client_name, const confirm::HandshakeKey& key);

// The greeting's "protocol" member; empty when it is not a text or the greeting no object.
std::string greeting_protocol(const nlohmann::json& greeting);

}  // namespace fq::tool
