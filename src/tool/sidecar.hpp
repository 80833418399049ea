#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "confirm/confirm_token.hpp"
#include "platform/child_process.hpp"
#include "tool/input_writer.hpp"
#include "tool/method_info.hpp"
#include "tool/wire.hpp"

namespace fq::tool {

// When a request counts as stuck, and the child is stopped for it (see sidecar_request).
struct RequestLimits {
  // The longest a request may hear nothing of its own: neither its answer nor a progress line.
  std::chrono::milliseconds silence;
  // The longest a read may take in all.
  std::chrono::milliseconds read;
};

// One running `ferroquill serve --stdio` child and what its greeting told: shared by the slot
// and the commands that use it. Letting go of the last handle closes the child's input, which
// asks the tool to end; only sidecar_stop kills it.
class Sidecar {
 public:
  Sidecar(std::shared_ptr<platform::ChildProcess> child, std::shared_ptr<Wire> wire,
          const confirm::HandshakeKey& secret, RequestLimits limits);
  ~Sidecar();
  Sidecar(const Sidecar&) = delete;
  Sidecar& operator=(const Sidecar&) = delete;

  // From the greeting; set once, before the handle is shared.
  void set_greeting(std::string version, std::string protocol, std::vector<MethodInfo> methods);
  const std::string& version() const { return version_; }
  const std::string& protocol() const { return protocol_; }
  const std::vector<MethodInfo>& methods() const { return methods_; }

  // The key sent in this child's greeting: the key of its confirm tokens. Never stored or logged.
  const confirm::HandshakeKey& secret() const { return secret_; }

  // Adds texts the next requests carry that must never come back out of the child's output.
  void remember_secrets(const std::vector<std::string>& texts);

  bool alive() const { return wire_->alive.load(); }
  // Runs `tell` once, when the child has ended: at once when it already has; before the waits
  // for its end return.
  void on_end(std::function<void()> tell) { tell_end_to(*wire_, std::move(tell)); }
  // Waits until the child's end has been handled (logged, open requests failed); false when
  // the time ran out first.
  bool wait_ended(std::chrono::milliseconds limit) const;

 private:
  friend std::optional<nlohmann::json> sidecar_request_within(
      Sidecar& sidecar, std::string_view method, const nlohmann::json& params,
      const std::optional<std::string>& job, std::optional<std::chrono::milliseconds> limit);
  friend std::size_t sidecar_cancel_job(Sidecar& sidecar, std::string_view job);
  friend void sidecar_stop(Sidecar& sidecar);

  std::shared_ptr<platform::ChildProcess> current_child();

  std::string version_;
  std::string protocol_;
  std::vector<MethodInfo> methods_;
  std::shared_ptr<Wire> wire_;
  std::mutex child_mutex_;
  std::shared_ptr<platform::ChildProcess> child_;  // empty once stopped
  InputWriter writer_;
  confirm::HandshakeKey secret_;
  RequestLimits limits_;
  std::atomic<std::uint64_t> next_id_{1};
};

// Sends one request and waits for its reply: the result, or a thrown ToolError (the tool's own
// error keeps its code, message and data). A long run that reports progress is fine; but when
// the tool sends neither the answer nor a progress line for the request during the silence
// limit (a line it never finishes, a broken answer), or a read (any method the tool does not
// announce as a write or an owner action) takes longer than the read limit in all, the tool
// counts as stuck: the request fails saying so and the child is stopped, so that the next call
// starts a fresh one. The line is handed to the sidecar's writer, so a tool that stops reading
// holds up no caller's thread in a write. A job name makes the request reachable by
// sidecar_cancel_job while it is open.
nlohmann::json sidecar_request(Sidecar& sidecar, std::string_view method,
                               const nlohmann::json& params,
                               const std::optional<std::string>& job = std::nullopt);

// The same with a limit on the whole wait: none when the limit passed first (the request is then
// abandoned and a late reply ignored; the child keeps running).
std::optional<nlohmann::json> sidecar_request_within(
    Sidecar& sidecar, std::string_view method, const nlohmann::json& params,
    const std::optional<std::string>& job, std::optional<std::chrono::milliseconds> limit);

// Ends every open request of the job at once with the error -32800 "request cancelled", as the
// tool would answer, and asks the tool to stop their work ("$/cancelRequest"); answers how
// many there were. Nothing waits for the tool: one that no longer reads or answers cannot keep
// the job's callers waiting.
std::size_t sidecar_cancel_job(Sidecar& sidecar, std::string_view job);

// Marks the sidecar dead and kills the child with everything it started. Never fails; the
// reader then fails every open request with kStoppedMessage.
void sidecar_stop(Sidecar& sidecar);

}  // namespace fq::tool
