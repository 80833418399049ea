/*
 * Replaces the running process with another program: clean-up and instance release come first,
 * since a successful execv never returns.
 */
#include "app/restart_program.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/lifetime.hpp"
#include "util/os_error.hpp"
#include "util/panic.hpp"

namespace fq::app {

void restart_program(commands::AppState& state, const std::function<void()>& release_instance,
                     const std::filesystem::path& program, const std::vector<std::string>& args) {
  exit_cleanup({platform::RunEvent::Kind::exit, 0}, state);
  release_instance();
  std::vector<std::string> command{program.string()};
  // Skips args[0], the old program's path; with no arguments, begin() + 1 would be past the end.
  if (!args.empty()) command.insert(command.end(), args.begin() + 1, args.end());
  std::vector<char*> argv;
  for (auto& arg : command) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // execv discards unwritten stdio buffers.
  std::fflush(nullptr);
  ::execv(argv[0], argv.data());
  util::panic("the update is installed but could not be started: " + util::os_error_text(errno));
}

}  // namespace fq::app
