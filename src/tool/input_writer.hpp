#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/child_process.hpp"

namespace fq::tool {

// Writes lines to the tool's input, in the order they were sent, from a thread of its own. A
// tool that stops reading fills the pipe and then holds up only that thread: callers, the
// sidecar slot and job cancellation never wait for a write.
class InputWriter {
 public:
  // Called on the writer's thread with the system's text when the line could not be written.
  using OnFailure = std::function<void(const std::string& error)>;

  explicit InputWriter(std::shared_ptr<platform::ChildProcess> child);
  // Closes the input once the lines already sent are written, without waiting for that.
  ~InputWriter();
  InputWriter(const InputWriter&) = delete;
  InputWriter& operator=(const InputWriter&) = delete;

  // Never blocks.
  void send(std::string line, OnFailure on_failure = nullptr);
  // Lines not yet written are dropped (their failure called) and the input closed: for a child
  // that has been killed, whose pipe then fails the write that may still hang.
  void close();

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};

}  // namespace fq::tool
