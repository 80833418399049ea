#include "tool/output_lanes.hpp"

#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <utility>

#include "tool/tool_error.hpp"
#include "tool/tool_events.hpp"

namespace fq::tool {
namespace {

using nlohmann::json;

// The result is moved to its caller: a large answer is held once, not twice.
void complete_request(Wire& wire, std::uint64_t id, json& reply) {
  std::optional<std::promise<json>> waiting = take_pending(wire, id);
  if (!waiting) return;
  const auto error = reply.find("error");
  if (error != reply.end()) {
    waiting->set_exception(std::make_exception_ptr(tool_error(*error)));
  } else {
    const auto result = reply.find("result");
    waiting->set_value(result != reply.end() ? std::move(*result) : json());
  }
}

void note_heard(Wire& wire, std::uint64_t id) {
  auto pending = wire.pending.lock();
  const auto entry = pending->find(id);
  if (entry != pending->end()) entry->second.heard = std::chrono::steady_clock::now();
}

void pass_on_progress(Wire& wire, platform::Shell* shell, const json& notification,
                      const LineOwner& owner) {
  const auto found = notification.find("params");
  const json params = found != notification.end() ? *found : json();
  std::optional<std::string> job;
  if (owner.request) {
    // A progress line shows that the tool still works on its request.
    note_heard(wire, *owner.request);
    const auto jobs = wire.jobs.lock();
    const auto entry = jobs->find(*owner.request);
    if (entry != jobs->end()) job = entry->second;
  }
  if (shell) emit_sidecar_progress(*shell, params, job);
}

// Anything that is not a reply to an open request or a progress notification is the tool's
// business (banners, other notifications, stray replies) and is passed over in silence.
std::optional<ToolLine> read_line(Wire& wire, std::string_view line) {
  ToolLine read = read_tool_line(line);
  if (read.kind == ToolLine::Kind::other) return std::nullopt;
  wire.secrets.lock()->scrub(read.message);
  return read;
}

void pass_on(Wire& wire, platform::Shell* shell, ToolLine& read, const LineOwner& owner) {
  switch (read.kind) {
    case ToolLine::Kind::reply:
      complete_request(wire, read.id, read.message);
      break;
    case ToolLine::Kind::progress:
      pass_on_progress(wire, shell, read.message, owner);
      break;
    case ToolLine::Kind::other:
      break;
  }
}

// While a big line of a request is being read, its request is not silent: the tool has said
// something, the program has not heard it all yet.
void mark_line_in_work(Wire& wire, const std::optional<LineOwner>& owner, bool in_work) {
  if (!owner || !owner->request) return;
  auto pending = wire.pending.lock();
  const auto entry = pending->find(*owner->request);
  if (entry == pending->end()) return;
  if (in_work) {
    ++entry->second.lines_in_work;
  } else if (entry->second.lines_in_work > 0) {
    --entry->second.lines_in_work;
    entry->second.heard = std::chrono::steady_clock::now();
  }
}

}  // namespace

OutputLanes::OutputLanes(Wire& wire, platform::Shell* shell, std::size_t held_bytes)
    : wire_(wire), shell_(shell), held_bytes_(held_bytes), worker_([this] { run(); }) {}

OutputLanes::~OutputLanes() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void OutputLanes::take(std::string_view line) {
  if (line.size() >= kHandOffLineBytes) return hand_over(line);
  std::optional<ToolLine> read = read_line(wire_, line);
  if (!read) return;
  const LineOwner owner = owner_of(*read);
  {
    // Only this thread adds lines: what it sees waiting here cannot grow before it passes on.
    const std::scoped_lock lock(mutex_);
    if (must_wait(owner)) return enqueue({std::move(*read), owner});
  }
  pass_on(wire_, shell_, *read, owner);
}

bool OutputLanes::must_wait(const LineOwner& owner) const {
  return waiting_for_everyone_ > 0 || waiting_by_owner_.contains(owner);
}

void OutputLanes::enqueue(Waiting waiting) {
  if (waiting.owner) {
    ++waiting_by_owner_[*waiting.owner];
  } else {
    ++waiting_for_everyone_;
  }
  queue_.push_back(std::move(waiting));
  changed_.notify_all();
}

void OutputLanes::hand_over(std::string_view line) {
  const std::optional<LineOwner> owner = skim_line_owner(line);
  mark_line_in_work(wire_, owner, true);
  std::unique_lock lock(mutex_);
  changed_.wait(lock,
                [&] { return unread_bytes_ == 0 || unread_bytes_ + line.size() <= held_bytes_; });
  unread_bytes_ += line.size();
  enqueue({std::string(line), owner});
}

void OutputLanes::run() {
  for (;;) {
    Waiting waiting;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return !queue_.empty() || closing_; });
      if (queue_.empty()) return;
      waiting = std::move(queue_.front());
      queue_.pop_front();
      if (const auto* unread = std::get_if<std::string>(&waiting.line)) {
        unread_bytes_ -= unread->size();
        changed_.notify_all();
      }
    }
    if (auto* unread = std::get_if<std::string>(&waiting.line)) {
      std::optional<ToolLine> read = read_line(wire_, *unread);
      mark_line_in_work(wire_, waiting.owner, false);
      if (read) pass_on(wire_, shell_, *read, owner_of(*read));
    } else {
      ToolLine& read = std::get<ToolLine>(waiting.line);
      pass_on(wire_, shell_, read, owner_of(read));
    }
    finish(waiting);
  }
}

void OutputLanes::finish(const Waiting& waiting) {
  const std::scoped_lock lock(mutex_);
  if (!waiting.owner) {
    --waiting_for_everyone_;
    return;
  }
  const auto count = waiting_by_owner_.find(*waiting.owner);
  if (--count->second == 0) waiting_by_owner_.erase(count);
}

}  // namespace fq::tool
