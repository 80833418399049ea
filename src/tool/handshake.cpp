/*
 * Builds the tool's start arguments and the params of its hello request, and takes the protocol
 * text out of a greeting.
 */
#include "tool/handshake.hpp"

#include "config/app_identity.hpp"
#include "util/json_member.hpp"
#include "util/random.hpp"

namespace fq::tool {

std::vector<std::string> serve_arguments() {
  return {"serve", "--stdio"};
}

nlohmann::json hello_params(std::string_view client_name, const confirm::HandshakeKey& key) {
  return {{"client", {{"name", client_name}, {"version", config::kVersion}}},
          {"secret", util::to_hex(key)}};
}

std::string greeting_protocol(const nlohmann::json& greeting) {
  // Without such a text the result is empty, which never equals kProtocol.
  const std::string* protocol = util::text_member(greeting, "protocol");
  return protocol ? *protocol : std::string();
}

}  // namespace fq::tool
