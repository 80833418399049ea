#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "confirm/token_verifier.hpp"
#include "methods/method_catalog.hpp"
#include "methods/tool_run.hpp"
#include "rpc/in_flight.hpp"
#include "rpc/request.hpp"
#include "rpc/switches.hpp"
#include "store/sample_store.hpp"

namespace fq::clisim {

inline constexpr const char* kProtocol = "ferroquill-desktop/1";
inline constexpr const char* kToolVersion = "1.4.2-sim";

// What "session.hello" leaves behind: the checker of confirm tokens under the host's key.
// Written once by the reader thread before any later request reaches a worker.
struct Session {
  std::unique_ptr<confirm::TokenVerifier> verifier;
  std::string client;
};

// Everything the method handlers share.
struct Tool {
  SampleStore& store;
  const MethodCatalog& catalog;
  const Switches& switches;
  Session session;
  InFlightGauge& portfolio_requests;
};

// One call as a handler sees it.
struct Call {
  Request& request;
  const MethodDeclaration& declared;
  ToolRun& run;
  Tool& tool;

  const nlohmann::json& params() const { return request.params(); }
};

// A method's work: the tool result, or rpc::Error / ToolFailure / RequestCancelled.
using Handler = nlohmann::json (*)(Call&);

}  // namespace fq::clisim
