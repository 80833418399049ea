/*
 * Builds the JSON-RPC envelopes as plain JSON values and leaves sending them to the callers.
 */
#include "rpc/rpc.hpp"

namespace fq::clisim::rpc {

json result_reply(const json& id, json result) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

json error_reply(const json& id, int code, std::string_view message, const json& data) {
  json error = {{"code", code}, {"message", message}};
  // Null data leaves the member out of the error object instead of sending it as null.
  if (!data.is_null()) error["data"] = data;
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", std::move(error)}};
}

json progress_notification(json params) {
  return {{"jsonrpc", "2.0"}, {"method", "progress"}, {"params", std::move(params)}};
}

}  // namespace fq::clisim::rpc
