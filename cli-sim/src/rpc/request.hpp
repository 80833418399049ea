#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "rpc/output.hpp"

namespace fq::clisim {

// Thrown inside a request's work when "$/cancelRequest" named it; the request then ends with the
// cancellation error reply.
struct RequestCancelled {};

// One request while it waits or runs: its id, method and params, its cancel mark, and the way
// it reports progress.
class Request {
 public:
  Request(nlohmann::json id, std::string method, nlohmann::json params, std::uint64_t arrival,
          Output& output)
      : id_(std::move(id)),
        method_(std::move(method)),
        params_(std::move(params)),
        arrival_(arrival),
        output_(output) {}

  const nlohmann::json& id() const { return id_; }
  // The request's place among all requests read, counting from 1.
  std::uint64_t arrival() const { return arrival_; }
  const std::string& method() const { return method_; }
  const nlohmann::json& params() const { return params_; }

  // From the reader thread: wakes a pause at once.
  void cancel();
  bool cancelled() const;
  // Throws RequestCancelled when the request was cancelled, before or during the pause.
  void pause(std::chrono::milliseconds duration);
  void checkpoint() const;

  // A "progress" notification with the members given and "requestId".
  void progress(nlohmann::json members);

 private:
  nlohmann::json id_;
  std::string method_;
  nlohmann::json params_;
  std::uint64_t arrival_;
  Output& output_;
  mutable std::mutex mutex_;
  std::condition_variable woken_;
  bool cancelled_ = false;
};

}  // namespace fq::clisim
