#include "tool/reader.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "logs/host_log.hpp"
#include "platform/caller.hpp"
#include "tool/output_lanes.hpp"
#include "tool/tool_error.hpp"
#include "util/size_text.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::tool {
namespace {

std::string optional_number(const std::optional<int>& value) {
  return value ? "Some(" + std::to_string(*value) + ")" : "None";
}

// The output of one pipe cut into lines. What has been searched for a line feed is never
// searched again, so a line that comes in many chunks costs its length once.
class LineBuffer {
 public:
  static constexpr std::size_t kKeptRoomBytes = 256 * 1024;

  // Whole lines, line feed included, handed over in order; the rest waits for the next chunk.
  template <class Handle>
  void add(std::string_view chunk, Handle&& handle) {
    if (skipping_) {
      const std::size_t end = chunk.find('\n');
      if (end == std::string_view::npos) return;
      chunk.remove_prefix(end + 1);
      skipping_ = false;
    }
    buffer_ += chunk;
    std::size_t start = 0;
    for (std::size_t end;
         (end = buffer_.find('\n', std::max(start, searched_))) != std::string::npos;
         start = end + 1) {
      handle(std::string_view(buffer_).substr(start, end + 1 - start));
    }
    buffer_.erase(0, start);
    searched_ = buffer_.size();
    // A big line's room goes with it: kept, it would hold the largest answer's size for as long
    // as the tool runs.
    if (buffer_.capacity() > kKeptRoomBytes && buffer_.size() <= kKeptRoomBytes) {
      buffer_.shrink_to_fit();
    }
  }

  // The unfinished line's bytes so far.
  std::size_t open_line_size() const { return buffer_.size(); }
  // Drops the unfinished line, and whatever still comes of it up to its line feed.
  void skip_open_line() {
    buffer_.clear();
    searched_ = 0;
    skipping_ = true;
  }

 private:
  std::string buffer_;
  std::size_t searched_ = 0;
  bool skipping_ = false;
};

// Why reading the output stopped before its end: for the log line, and for the requests
// still open when the tool had to be stopped for it.
struct OutputEnd {
  std::string reason;  // empty at the end of the output
  std::optional<std::string> failure;
};

OutputEnd read_output(platform::ChildOutput& output, Wire& wire, platform::Shell* shell,
                      std::size_t line_limit) {
  LineBuffer lines;
  // Every line handed over has gone on before the reader reports the end.
  OutputLanes lanes(wire, shell, line_limit);
  try {
    while (const std::optional<std::string> chunk = output.read_chunk()) {
      lines.add(*chunk, [&](std::string_view line) { lanes.take(line); });
      if (lines.open_line_size() > 0) note_everyone_heard(wire);
      // No answer is that long: the tool is broken, and holding on would only eat memory.
      if (lines.open_line_size() > line_limit) {
        const std::string limit = util::size_text(line_limit);
        return {"an output line over " + limit,
                "the ferroquill sidecar sent an output line over " + limit + " and was stopped"};
      }
    }
  } catch (const platform::ShellError& error) {
    return {std::string("error: ") + error.what(), std::nullopt};
  }
  return {};
}

// The standard-error side: the tool's last lines, kept only for the log line of its end.
struct ErrorTail {
  util::Locked<std::deque<std::string>> lines;
  std::promise<void> ended;
};

void keep_error_line(ErrorTail& tail, std::string_view line) {
  std::string text(util::trim_end(util::to_utf8_lossy(line)));
  auto lines = tail.lines.lock();
  if (lines->size() == kErrorTailLines) lines->pop_front();
  lines->push_back(std::move(text));
}

void read_error_tail(platform::ChildOutput& error_output, ErrorTail& tail) {
  LineBuffer lines;
  try {
    while (const std::optional<std::string> chunk = error_output.read_chunk()) {
      lines.add(*chunk, [&](std::string_view line) { keep_error_line(tail, line); });
      // Only a log line reads these: an endless one must not eat the memory.
      if (lines.open_line_size() > kErrorLineBytes) {
        lines.skip_open_line();
        keep_error_line(tail, "(a line over " + util::size_text(kErrorLineBytes) + ")");
      }
    }
  } catch (const platform::ShellError&) {
    // Only the log line loses its tail.
  }
}

void finish(Wire& wire, const OutputEnd& end, const std::deque<std::string>& error_tail) {
  const bool ended_on_its_own = wire.alive.exchange(false);
  logs::host_log(ended_on_its_own ? "warn" : "info",
                 wire.secrets.lock()->scrub(stop_message(end.reason, error_tail)));
  const ToolError failure(end.failure.value_or(std::string(kStoppedMessage)));
  auto open_requests = std::exchange(*wire.pending.lock(), {});
  for (auto& [id, waiting] : open_requests) {
    waiting.reply.set_exception(std::make_exception_ptr(failure));
  }
  announce_end(wire);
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
                          std::shared_ptr<platform::ChildProcess> child, std::shared_ptr<Wire> wire,
                          std::size_t line_limit) {
  auto tail = std::make_shared<ErrorTail>();
  std::shared_future<void> tail_read = tail->ended.get_future().share();
  std::thread([child, tail] {
    read_error_tail(child->error_output(), *tail);
    tail->ended.set_value();
  }).detach();

  std::thread([shell = std::move(shell), child = std::move(child), wire = std::move(wire), tail,
               tail_read = std::move(tail_read), line_limit] {
    OutputEnd end = read_output(child->output(), *wire, shell.get(), line_limit);
    // A tool stopped for its output runs on until it is killed.
    if (end.failure) (void)child->kill();
    const bool pipe_failed = !end.reason.empty() && !end.failure;
    if (!pipe_failed) {
      // The whole tail belongs in the log line, and the way the child ended in its reason
      // unless the program ended it for a reason of its own.
      tail_read.wait();
      std::string ended_by;
      try {
        ended_by = exit_reason(child->wait());
      } catch (const platform::ShellError& error) {
        ended_by = std::string("error: ") + error.what();
      }
      if (end.reason.empty()) end.reason = std::move(ended_by);
    }
    finish(*wire, end, *tail->lines.lock());
  }).detach();
}

}  // namespace fq::tool
