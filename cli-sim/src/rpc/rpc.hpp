/*
 * Gives request handling one vocabulary for replies: code that cannot answer throws Error, and
 * whoever catches it passes its code, text and data to error_reply. The builders return complete
 * messages, so a result, an error and a progress line share the same envelope.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fq::clisim::rpc {

using nlohmann::json;

// JSON-RPC 2.0 error codes of the tool's replies.
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
// Answers a request that arrives before a session.hello has succeeded.
inline constexpr int kNoSession = -32002;
inline constexpr int kTokenRefused = -32010;
inline constexpr int kAppReadFailed = -32011;
inline constexpr int kCancelled = -32800;

inline constexpr std::string_view kCancelledMessage = "request cancelled";

// A request that ends in a JSON-RPC error reply.
class Error : public std::runtime_error {
 public:
  // The default null data makes error_reply send no data member.
  Error(int code, const std::string& message, json data = nullptr)
      : std::runtime_error(message), code_(code), data_(std::move(data)) {}
  int code() const { return code_; }
  const json& data() const { return data_; }

 private:
  int code_;
  json data_;
};

json result_reply(const json& id, json result);
json error_reply(const json& id, int code, std::string_view message, const json& data = nullptr);
json progress_notification(json params);

}  // namespace fq::clisim::rpc
