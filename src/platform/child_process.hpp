#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/file_io.hpp"
#include "util/unique_fd.hpp"

namespace fq::platform {

class GroupWatcher;

struct ChildCommand {
  // A path, or a bare name looked up in PATH.
  std::filesystem::path program;
  // Handed to the program one by one, never through a shell.
  std::vector<std::string> args;
  std::optional<std::filesystem::path> working_dir;  // none: ours
  // Added to our environment, replacing variables of the same name.
  std::vector<std::pair<std::string, std::string>> env;
  // Killed by the system when the program ends, however it ends (a kill -9 included), and
  // with it every process of its group: for a program that must never work on without us.
  // The thread that starts it must outlive it.
  bool dies_with_us = false;
};

struct ExitStatus {
  std::optional<int> code;    // when the program exited
  std::optional<int> signal;  // when a signal ended it
  bool operator==(const ExitStatus&) const = default;
};

// One output pipe of a child. Reads block; one thread reads a given pipe.
class ChildOutput {
 public:
  explicit ChildOutput(util::UniqueFd fd) : fd_(std::move(fd)) {}

  // The next line without its line end ("\n" or "\r\n"); the last line may lack one. None at
  // the end of the output. Throws ShellError when the pipe cannot be read.
  std::optional<std::string> read_line();
  // The bytes there are now (what read_line has buffered first), as they came; none at the end.
  std::optional<std::string> read_chunk();

 private:
  bool fill();

  util::UniqueFd fd_;
  std::string buffered_;
  bool ended_ = false;
};

// A program started with its standard input, output and error piped to us, in a process group
// of its own so that it can be ended together with everything it started. Letting go of the
// handle closes its input and output but does not end the program.
class ChildProcess {
 public:
  // Throws ShellError with the system's text when the program cannot be started.
  static std::unique_ptr<ChildProcess> start(const ChildCommand& command);

  struct Key {
    explicit Key() = default;
  };
  ChildProcess(Key, pid_t pid, util::UniqueFd input, util::UniqueFd output, util::UniqueFd error,
               std::unique_ptr<GroupWatcher> watcher);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }

  // Writes all the bytes to the program's input; the error text when it cannot take them.
  [[nodiscard]] util::ErrorText write(std::string_view bytes);
  [[nodiscard]] util::ErrorText write_line(std::string_view line);
  // The program then reads the end of its input.
  void close_input();

  ChildOutput& output() { return output_; }
  ChildOutput& error_output() { return error_output_; }

  // How the program ended, once it has; poll never waits.
  std::optional<ExitStatus> poll();
  ExitStatus wait();

  // Ends the program and every process of its group at once.
  [[nodiscard]] util::ErrorText kill();

 private:
  std::optional<ExitStatus> observe(int options);

  pid_t pid_;
  std::mutex input_mutex_;
  util::UniqueFd input_;
  ChildOutput output_;
  ChildOutput error_output_;
  std::mutex status_mutex_;
  std::optional<ExitStatus> status_;
  // Only for a child that dies with us; let go before the child is collected.
  std::unique_ptr<GroupWatcher> watcher_;
};

// Writing to a pipe whose reader has gone must be an error we can answer, not the end of the
// program. Idempotent; start() calls it too.
void ignore_sigpipe();

}  // namespace fq::platform
