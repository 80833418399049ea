#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/child_process.hpp"
#include "platform/shell.hpp"
#include "tool/wire.hpp"

namespace fq::tool {

inline constexpr std::size_t kErrorTailLines = 20;
// A standard-error line longer than this is kept as a note that it was, without its text.
inline constexpr std::size_t kErrorLineBytes = 64 * 1024;

// "exit code Some(70), signal None": how the stop log names the way the child ended.
std::string exit_reason(const platform::ExitStatus& status);

// "sidecar stopped ({reason})", then the kept standard-error lines, oldest first.
std::string stop_message(const std::string& reason, const std::deque<std::string>& error_tail);

// Starts the reader of a freshly started child: one thread per output pipe, running detached
// until the child's output ends. Replies complete their requests, progress notifications go to
// the main window (none without a shell), the last standard-error lines are kept for the log
// line that reports the end; then every request still open fails with kStoppedMessage. An
// output line that grows past `line_limit` bytes kills the child, and the open requests fail
// with a text that says so.
void start_sidecar_reader(std::shared_ptr<platform::Shell> shell,
                          std::shared_ptr<platform::ChildProcess> child, std::shared_ptr<Wire> wire,
                          std::size_t line_limit);

}  // namespace fq::tool
