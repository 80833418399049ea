#include "platform/group_watcher.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/close_on_exec_pipe.hpp"
#include "platform/spawn_settings.hpp"

extern char** environ;

namespace fq::platform {
namespace {

// The running program's own file, even when an update has replaced it on disk since.
constexpr char kOwnExecutable[] = "/proc/self/exe";

bool read_exactly(int fd, void* into, std::size_t size) {
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

bool is_group_watcher_call(const std::vector<std::string>& args) {
  return args.size() == 2 && args[1] == kGroupWatcherArgument;
}

int run_group_watcher() {
  pid_t group = 0;
  // No id: the leader never came to run anything.
  if (!read_exactly(STDIN_FILENO, &group, sizeof group) || group <= 1) return 0;
  char stand_down = 0;
  if (!read_exactly(STDIN_FILENO, &stand_down, sizeof stand_down)) ::kill(-group, SIGKILL);
  return 0;
}

GroupWatcher::GroupWatcher() {
  Pipe pipe = make_pipe();
  // Its standard output and error stay ours, for what a sanitizer might say.
  SpawnActions actions;
  check_spawn_result(
      posix_spawn_file_actions_adddup2(actions.get(), pipe.read.get(), STDIN_FILENO));
  check_spawn_result(posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1));
  // A session of its own: a signal to the program's group or terminal (Ctrl+C, a hang-up) must
  // not end the watcher together with the program.
  SpawnAttributes attributes;
  check_spawn_result(posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSID));
  std::string executable(kOwnExecutable);
  std::string argument(kGroupWatcherArgument);
  std::array<char*, 3> argv{executable.data(), argument.data(), nullptr};
  check_spawn_result(
      posix_spawn(&pid_, kOwnExecutable, actions.get(), attributes.get(), argv.data(), environ));
  to_watcher_ = std::move(pipe.write);
}

GroupWatcher::~GroupWatcher() {
  constexpr char kStandDown = 0;
  // Fails only when the watcher is gone already; SIGPIPE is ignored by whoever starts children.
  [[maybe_unused]] const ssize_t sent = ::write(to_watcher_.get(), &kStandDown, 1);
  to_watcher_.reset();
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace fq::platform
