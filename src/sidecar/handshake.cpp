/*
 * Supplies the fixed pieces of greeting the tool: its start arguments, the hello parameters with
 * the key as hex text, and the protocol read from its answer.
 */
#include "sidecar/handshake.hpp"

#include "config/app_identity.hpp"
#include "util/random.hpp"

namespace fq::sidecar {

std::vector<std::string> serve_arguments() {
  return {"serve", "--stdio"};
}

nlohmann::json hello_params(std::string_view client_name, const confirm::HandshakeKey& key) {
  return {{"client", {{"name", client_name}, {"version", config::kVersion}}},
          {"secret", util::to_hex(key)}};
}

std::string greeting_protocol(const nlohmann::json& greeting) {
  // An answer of the wrong shape reads as empty text instead of throwing, so callers can compare
  // it directly.
  if (!greeting.is_object()) return {};
  const auto protocol = greeting.find("protocol");
  return protocol != greeting.end() && protocol->is_string() ? protocol->get<std::string>()
                                                             : std::string();
}

}  // namespace fq::sidecar
