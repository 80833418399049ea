#include "tool/sidecar.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "logs/host_log.hpp"
#include "tool/method_class.hpp"
#include "tool/tool_error.hpp"

namespace fq::tool {
namespace {

using nlohmann::json;

ToolError stopped_error() {
  return ToolError(std::string(kStoppedMessage));
}

// The code and text the tool answers a cancelled request with.
constexpr std::int64_t kCancelledCode = -32800;
constexpr const char* kCancelledMessage = "request cancelled";
constexpr std::size_t kCancelledJobsKept = 64;

// Keeps the request's job name reachable for cancellation while the request is open. A job whose
// requests were cancelled fails the request at once; the mark is read and the entry made under
// the lock a cancellation holds while it looks for entries, so no request slips in between.
class JobEntry {
 public:
  JobEntry(Wire& wire, std::uint64_t id, const std::optional<std::string>& job)
      : wire_(job ? &wire : nullptr), id_(id) {
    if (!job) return;
    const auto cancelled = wire.cancelled_jobs.lock();
    if (std::find(cancelled->begin(), cancelled->end(), *job) != cancelled->end()) {
      throw ToolError(kCancelledMessage, kCancelledCode);
    }
    wire.jobs.lock()->emplace(id, *job);
  }
  ~JobEntry() {
    if (wire_) wire_->jobs.lock()->erase(id_);
  }
  JobEntry(const JobEntry&) = delete;
  JobEntry& operator=(const JobEntry&) = delete;

 private:
  Wire* wire_;
  std::uint64_t id_;
};

void forget_pending(Wire& wire, std::uint64_t id) {
  wire.pending.lock()->erase(id);
}

// Ends the open request with the error, unless its reply came first.
void fail_pending(Wire& wire, std::uint64_t id, const ToolError& error) {
  std::optional<std::promise<json>> waiting = take_pending(wire, id);
  if (!waiting) return;
  waiting->set_exception(std::make_exception_ptr(error));
}

// The tool reads strict UTF-8; a text that is not is sent with U+FFFD in place of the bad bytes
// rather than failing the program.
std::string compact(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// When the tool last showed it works on the open request; none once its outcome was taken.
std::optional<std::chrono::steady_clock::time_point> last_heard(Wire& wire, std::uint64_t id) {
  auto pending = wire.pending.lock();
  const auto entry = pending->find(id);
  if (entry == pending->end()) return std::nullopt;
  if (entry->second.lines_in_work > 0) return std::chrono::steady_clock::now();
  return entry->second.heard;
}

enum class Wait { answered, silent, overdue };

// Waits for the reply while the tool keeps showing signs of work on the request, up to the
// deadline when there is one.
Wait await_while_heard(Wire& wire, std::uint64_t id, const std::future<json>& reply,
                       std::chrono::milliseconds silence,
                       std::optional<std::chrono::steady_clock::time_point> deadline) {
  for (;;) {
    const auto heard = last_heard(wire, id);
    // Its outcome is on its way: the reply, or the failure of a stopped child.
    if (!heard) return Wait::answered;
    const auto quiet_until = *heard + silence;
    const bool deadline_first = deadline && *deadline < quiet_until;
    if (reply.wait_until(deadline_first ? *deadline : quiet_until) == std::future_status::ready) {
      return Wait::answered;
    }
    if (deadline_first) return last_heard(wire, id) ? Wait::overdue : Wait::answered;
    if (last_heard(wire, id) == heard) return Wait::silent;
  }
}

// Writes and owner actions change the stores: one cut short would leave its outcome unknown, so
// only silence counts against them. The greeting has a limit of its own.
bool has_read_limit(MethodClass method_kind) {
  switch (method_kind) {
    case MethodClass::read:
    case MethodClass::portfolio:
    case MethodClass::account:
    case MethodClass::system:
      return true;
    case MethodClass::write:
    case MethodClass::owner:
    case MethodClass::session:
    case MethodClass::unknown:
      return false;
  }
  return false;
}

std::string duration_text(std::chrono::milliseconds duration) {
  if (duration.count() % 1000 == 0) return std::to_string(duration.count() / 1000) + " s";
  return std::to_string(duration.count()) + " ms";
}

json await_reply(std::future<json>& reply) {
  try {
    return reply.get();
  } catch (const std::future_error&) {
    throw stopped_error();  // the reader let go of the request without an answer
  }
}

}  // namespace

Sidecar::Sidecar(std::shared_ptr<platform::ChildProcess> child, std::shared_ptr<Wire> wire,
                 const confirm::HandshakeKey& secret, RequestLimits limits)
    : wire_(std::move(wire)),
      child_(child),
      writer_(std::move(child)),
      secret_(secret),
      limits_(limits) {}

// The reader keeps the process handle until the output ends; the writer closes the input once
// its lines are out, and the tool then answers what it has read and exits.
Sidecar::~Sidecar() = default;

void Sidecar::remember_secrets(const std::vector<std::string>& texts) {
  auto secrets = wire_->secrets.lock();
  for (const std::string& text : texts) secrets->add(text);
}

void Sidecar::set_greeting(std::string version, std::string protocol,
                           std::vector<MethodInfo> methods) {
  version_ = std::move(version);
  protocol_ = std::move(protocol);
  methods_ = std::move(methods);
}

bool Sidecar::wait_ended(std::chrono::milliseconds limit) const {
  return wire_->ended_future.wait_for(limit) == std::future_status::ready;
}

std::shared_ptr<platform::ChildProcess> Sidecar::current_child() {
  const std::scoped_lock lock(child_mutex_);
  return child_;
}

std::optional<json> sidecar_request_within(Sidecar& sidecar, std::string_view method,
                                           const json& params,
                                           const std::optional<std::string>& job,
                                           std::optional<std::chrono::milliseconds> limit) {
  Wire& wire = *sidecar.wire_;
  const std::uint64_t id = sidecar.next_id_.fetch_add(1);
  const JobEntry job_entry(wire, id, job);

  std::promise<json> promise;
  std::future<json> reply = promise.get_future();
  wire.pending.lock()->emplace(id, std::move(promise));
  // Checked after the entry is in: the reader clears the flag before it fails the open
  // requests, so a request can never slip in behind that and wait forever.
  if (!wire.alive.load()) {
    forget_pending(wire, id);
    throw stopped_error();
  }

  const std::string line = compact(
      {{"id", id}, {"jsonrpc", "2.0"}, {"method", std::string(method)}, {"params", params}});
  if (!sidecar.current_child()) {
    forget_pending(wire, id);
    throw stopped_error();
  }
  sidecar.writer_.send(line, [wire = sidecar.wire_, id](const std::string& error) {
    fail_pending(*wire, id,
                 wire->alive.load() ? ToolError("sidecar write: " + error) : stopped_error());
  });

  if (limit) {
    if (reply.wait_for(*limit) == std::future_status::ready) return await_reply(reply);
    forget_pending(wire, id);
    return std::nullopt;
  }
  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (has_read_limit(method_class(sidecar.methods(), method))) {
    deadline = std::chrono::steady_clock::now() + sidecar.limits_.read;
  }
  std::string stuck;
  switch (await_while_heard(wire, id, reply, sidecar.limits_.silence, deadline)) {
    case Wait::answered:
      return await_reply(reply);
    case Wait::silent:
      stuck = "did not answer " + std::string(method) + " for " +
              duration_text(sidecar.limits_.silence);
      break;
    case Wait::overdue:
      stuck = "did not finish the read " + std::string(method) + " within " +
              duration_text(sidecar.limits_.read);
      break;
  }
  const std::string message = "the ferroquill sidecar " + stuck + " and was stopped";
  logs::host_log("warn", message);
  fail_pending(wire, id, ToolError(message));
  sidecar_stop(sidecar);
  return await_reply(reply);
}

json sidecar_request(Sidecar& sidecar, std::string_view method, const json& params,
                     const std::optional<std::string>& job) {
  return *sidecar_request_within(sidecar, method, params, job, std::nullopt);
}

std::size_t sidecar_cancel_job(Sidecar& sidecar, std::string_view job) {
  std::vector<std::uint64_t> ids;
  {
    const auto cancelled = sidecar.wire_->cancelled_jobs.lock();
    // Named, so the jobs stay locked for the whole loop: a guard made in the loop's head
    // would be released before the first entry is read.
    const auto jobs = sidecar.wire_->jobs.lock();
    for (const auto& [id, name] : *jobs) {
      if (name == job) ids.push_back(id);
    }
    // Only a job that was under way is marked: a cancel that found nothing changes nothing.
    if (!ids.empty()) {
      cancelled->emplace_back(job);
      if (cancelled->size() > kCancelledJobsKept) cancelled->pop_front();
    }
  }
  for (const std::uint64_t id : ids) {
    fail_pending(*sidecar.wire_, id, ToolError(kCancelledMessage, kCancelledCode));
    // Members in this order, as the tool expects a notification: no "id" at the top.
    const nlohmann::ordered_json notice = {
        {"jsonrpc", "2.0"}, {"method", "$/cancelRequest"}, {"params", {{"id", id}}}};
    sidecar.writer_.send(notice.dump());
  }
  return ids.size();
}

void sidecar_stop(Sidecar& sidecar) {
  sidecar.wire_->alive.store(false);
  std::shared_ptr<platform::ChildProcess> child;
  {
    const std::scoped_lock lock(sidecar.child_mutex_);
    child = std::exchange(sidecar.child_, nullptr);
  }
  if (!child) return;
  (void)child->kill();
  // A write stuck on the killed child's full pipe now fails; lines still queued are dropped.
  sidecar.writer_.close();
}

}  // namespace fq::tool
