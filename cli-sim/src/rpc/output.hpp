#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>

#include "rpc/switches.hpp"

namespace fq::clisim {

// The tool's standard output: one compact JSON message per line, written whole under one lock so
// the lines of concurrent requests never interleave. The output switches add their faults here.
class Output {
 public:
  Output(int fd, const Switches& switches) : fd_(fd), switches_(switches) {}

  // A reply: preceded, when switched on, by malformed and noise lines.
  void reply(const nlohmann::json& message);
  // A notification (progress): no fault lines before it.
  void notify(const nlohmann::json& message);
  // A plain text line (the noise switch's banner).
  void text_line(std::string_view text);

 private:
  void write_line(std::string_view line);
  void write_bytes(std::string_view bytes);

  int fd_;
  const Switches& switches_;
  std::mutex mutex_;
  std::size_t fault_counter_ = 0;
  // Set once a write fails: the host has gone, further output is dropped.
  std::atomic<bool> broken_{false};
};

}  // namespace fq::clisim
