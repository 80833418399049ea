#include "tool/reader.hpp"

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "logs/host_log.hpp"
#include "platform/caller.hpp"
#include "tool/progress_event.hpp"
#include "tool/tool_error.hpp"
#include "tool/tool_line.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::tool {
namespace {

using nlohmann::json;

std::string optional_number(const std::optional<int>& value) {
  return value ? "Some(" + std::to_string(*value) + ")" : "None";
}

// Whole lines, line feed included, taken off the front of the buffer; the rest waits for the
// next chunk.
template <class Handle>
void take_lines(std::string& buffer, Handle&& handle) {
  std::size_t start = 0;
  for (std::size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
    handle(std::string_view(buffer).substr(start, end + 1 - start));
  }
  buffer.erase(0, start);
}

void complete_request(Wire& wire, std::uint64_t id, const json& reply) {
  std::optional<std::promise<json>> waiting = take_pending(wire, id);
  if (!waiting) return;
  const auto error = reply.find("error");
  if (error != reply.end()) {
    waiting->set_exception(std::make_exception_ptr(tool_error(*error)));
  } else {
    const auto result = reply.find("result");
    waiting->set_value(result != reply.end() ? *result : json());
  }
}

void pass_on_progress(Wire& wire, platform::Shell* shell, const json& notification) {
  const auto found = notification.find("params");
  const json params = found != notification.end() ? *found : json();
  std::optional<std::string> job;
  if (params.is_object()) {
    const auto owner = params.find("requestId");
    if (owner != params.end()) {
      if (const auto id = request_id(*owner)) {
        const auto jobs = wire.jobs.lock();
        const auto entry = jobs->find(*id);
        if (entry != jobs->end()) job = entry->second;
      }
    }
  }
  if (shell) emit_sidecar_progress(*shell, params, job);
}

// Anything that is not a reply to an open request or a progress notification is the tool's
// business (banners, other notifications, stray replies) and is passed over in silence.
void handle_output_line(Wire& wire, platform::Shell* shell, std::string_view line) {
  ToolLine read = read_tool_line(line);
  if (read.kind == ToolLine::Kind::other) return;
  wire.secrets.lock()->scrub(read.message);
  switch (read.kind) {
    case ToolLine::Kind::reply:
      complete_request(wire, read.id, read.message);
      break;
    case ToolLine::Kind::progress:
      pass_on_progress(wire, shell, read.message);
      break;
    case ToolLine::Kind::other:
      break;
  }
}

// Empty at the end of the output; "error: ..." when the pipe failed.
std::string read_output(platform::ChildOutput& output, Wire& wire, platform::Shell* shell) {
  std::string buffer;
  try {
    while (const std::optional<std::string> chunk = output.read_chunk()) {
      buffer += *chunk;
      take_lines(buffer, [&](std::string_view line) { handle_output_line(wire, shell, line); });
    }
  } catch (const platform::ShellError& error) {
    return std::string("error: ") + error.what();
  }
  return {};
}

// The standard-error side: the tool's last lines, kept only for the log line of its end.
struct ErrorTail {
  util::Locked<std::deque<std::string>> lines;
  std::promise<void> ended;
};

void read_error_tail(platform::ChildOutput& error_output, ErrorTail& tail) {
  std::string buffer;
  try {
    while (const std::optional<std::string> chunk = error_output.read_chunk()) {
      buffer += *chunk;
      take_lines(buffer, [&](std::string_view line) {
        std::string text(util::trim_end(util::to_utf8_lossy(line)));
        auto lines = tail.lines.lock();
        if (lines->size() == kErrorTailLines) lines->pop_front();
        lines->push_back(std::move(text));
      });
    }
  } catch (const platform::ShellError&) {
    // Only the log line loses its tail.
  }
}

void finish(Wire& wire, const std::string& reason, const std::deque<std::string>& error_tail) {
  const bool ended_on_its_own = wire.alive.exchange(false);
  logs::host_log(ended_on_its_own ? "warn" : "info",
                 wire.secrets.lock()->scrub(stop_message(reason, error_tail)));
  auto open_requests = std::exchange(*wire.pending.lock(), {});
  for (auto& [id, waiting] : open_requests) {
    waiting.set_exception(std::make_exception_ptr(ToolError(std::string(kStoppedMessage))));
  }
  wire.ended.set_value();
}

}  // namespace

std::string exit_reason(const platform::ExitStatus& status) {
  return "exit code " + optional_number(status.code) + ", signal " + optional_number(status.signal);
}

std::string stop_message(const std::string& reason, const std::deque<std::string>& error_tail) {
  std::string message = "sidecar stopped (" + reason + ")";
  for (const std::string& line : error_tail) message += "\n" + line;
  return message;
}

void start_sidecar_reader(std::shared_ptr<platform::Shell> shell,
                          std::shared_ptr<platform::ChildProcess> child,
                          std::shared_ptr<Wire> wire) {
  auto tail = std::make_shared<ErrorTail>();
  std::shared_future<void> tail_read = tail->ended.get_future().share();
  std::thread([child, tail] {
    read_error_tail(child->error_output(), *tail);
    tail->ended.set_value();
  }).detach();

  std::thread([shell = std::move(shell), child = std::move(child), wire = std::move(wire), tail,
               tail_read = std::move(tail_read)] {
    std::string reason = read_output(child->output(), *wire, shell.get());
    if (reason.empty()) {
      // The whole tail belongs in the log line, and the way the child ended in its reason.
      tail_read.wait();
      try {
        reason = exit_reason(child->wait());
      } catch (const platform::ShellError& error) {
        reason = std::string("error: ") + error.what();
      }
    }
    finish(*wire, reason, *tail->lines.lock());
  }).detach();
}

}  // namespace fq::tool
