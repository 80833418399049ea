#include "tool/input_writer.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace fq::tool {

struct InputWriter::Queue {
  struct Line {
    std::string text;
    OnFailure on_failure;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Line> lines;
  bool closing = false;
  bool dropping = false;
  std::shared_ptr<platform::ChildProcess> child;

  void fail(Line& line, const std::string& error) {
    if (line.on_failure) line.on_failure(error);
  }

  // The thread's work: every line in turn until closing, then the input is closed. After a
  // failed write the tool reads nothing more, so the lines after it fail too.
  void run() {
    std::optional<std::string> broken;
    for (;;) {
      Line line;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !lines.empty() || closing; });
        if (lines.empty()) break;
        line = std::move(lines.front());
        lines.pop_front();
        if (dropping && !broken) broken = "the input was closed";
      }
      if (!broken) broken = child->write_line(line.text);
      if (broken) fail(line, *broken);
    }
    child->close_input();
    // The handle goes with the thread: whoever holds it last collects the ended child.
    child.reset();
  }
};

InputWriter::InputWriter(std::shared_ptr<platform::ChildProcess> child)
    : queue_(std::make_shared<Queue>()) {
  queue_->child = std::move(child);
  // Detached: a write stuck on a tool that never reads again must not hold up whoever lets go
  // of the writer. The queue lives as long as the thread needs it.
  std::thread([queue = queue_] { queue->run(); }).detach();
}

InputWriter::~InputWriter() {
  {
    const std::scoped_lock lock(queue_->mutex);
    queue_->closing = true;
  }
  queue_->changed.notify_all();
}

void InputWriter::send(std::string line, OnFailure on_failure) {
  {
    const std::scoped_lock lock(queue_->mutex);
    if (!queue_->closing) {
      queue_->lines.push_back({std::move(line), std::move(on_failure)});
      queue_->changed.notify_all();
      return;
    }
  }
  // The thread may be gone already: nothing will ever write this line.
  if (on_failure) on_failure("the input was closed");
}

void InputWriter::close() {
  {
    const std::scoped_lock lock(queue_->mutex);
    queue_->closing = true;
    queue_->dropping = true;
  }
  queue_->changed.notify_all();
}

}  // namespace fq::tool
