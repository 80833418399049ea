#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace fq::ai_fix {

// Lines handed from a reader thread to the thread that runs the assistant.
class LineChannel {
 public:
  void push(std::string line);
  // The reader has reached the end of its stream.
  void close();

  // The next line, waiting up to `timeout` for one; none when none came.
  std::optional<std::string> wait_for_line(std::chrono::milliseconds timeout);
  // The next line, waiting for one as long as the reader goes on; none once it is done and
  // nothing is left.
  std::optional<std::string> drain_line();

 private:
  std::optional<std::string> take();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> lines_;
  bool closed_ = false;
};

}  // namespace fq::ai_fix
