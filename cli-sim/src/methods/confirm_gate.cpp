/*
 * Holds back a call until its confirm token has been checked against the method and the parameters
 * that matter. covered_params cuts the call down to those parameters, the session's verifier
 * judges the token, and a refusal becomes an RPC error with a text and a short reason.
 */
#include "methods/confirm_gate.hpp"

#include "rpc/json_access.hpp"
#include "rpc/rpc.hpp"

namespace fq::clisim {
namespace {

const char* reason_name(confirm::TokenRefusal refusal) {
  switch (refusal) {
    case confirm::TokenRefusal::missing:
      return "missing";
    case confirm::TokenRefusal::malformed:
      return "malformed";
    case confirm::TokenRefusal::mismatch:
      return "mismatch";
    case confirm::TokenRefusal::expired:
      return "expired";
    case confirm::TokenRefusal::reused:
      return "reused";
  }
  return "refused";
}

}  // namespace

nlohmann::json covered_params(const nlohmann::json& params) {
  json covered = {{"args", json::object()}};
  // A null "args" counts as absent, so both are covered as {} and need the same token.
  if (const json* args = member(params, "args"); args != nullptr && !args->is_null()) {
    covered["args"] = *args;
  }
  for (const char* target : {"project", "virtual"}) {
    if (const json* value = member(params, target)) covered[target] = *value;
  }
  return covered;
}

void require_confirmation(Call& call) {
  // The verifier belongs to the session, so without one no token can be judged and the call ends
  // here.
  if (!call.tool.session.verifier) {
    throw rpc::Error(rpc::kNoSession, "session.hello comes first");
  }
  const json* token = member(call.params(), "confirmToken");
  // An absent token is passed on as JSON null, which leaves it to the verifier to name the
  // refusal.
  const auto refusal = call.tool.session.verifier->check(
      call.declared.method, covered_params(call.params()), token ? *token : json(nullptr));
  if (refusal) {
    throw rpc::Error(rpc::kTokenRefused, std::string(confirm::refusal_text(*refusal)),
                     {{"reason", reason_name(*refusal)}});
  }
}

}  // namespace fq::clisim
