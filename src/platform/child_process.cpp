#include "platform/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <set>
#include <thread>

#include "platform/caller.hpp"
#include "platform/close_on_exec_pipe.hpp"
#include "platform/group_watcher.hpp"
#include "platform/spawn_settings.hpp"
#include "util/os_error.hpp"

extern char** environ;

namespace fq::platform {
namespace {

constexpr std::size_t kChunkBytes = 65536;

std::vector<std::string> child_environment(const ChildCommand& command) {
  std::set<std::string, std::less<>> replaced;
  for (const auto& entry : command.env) replaced.insert(entry.first);
  std::vector<std::string> environment;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    if (!replaced.contains(text.substr(0, text.find('=')))) environment.emplace_back(text);
  }
  for (const auto& [name, value] : command.env) environment.push_back(name + "=" + value);
  return environment;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

util::ErrorText write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return util::os_error_text(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

// The child's ends of its three pipes.
struct StandardFds {
  int input;
  int output;
  int error;
};

// Its own process group, so that killing the group ends everything it started. The child
// gets SIGPIPE back with its default action (we ignore it) and no blocked signals.
pid_t spawn(const ChildCommand& command, const StandardFds& fds, const std::vector<char*>& argv,
            const std::vector<char*>& envp) {
  // dup2 clears close-on-exec on the three standard descriptors alone.
  SpawnActions actions;
  check_spawn_result(posix_spawn_file_actions_adddup2(actions.get(), fds.input, STDIN_FILENO));
  check_spawn_result(posix_spawn_file_actions_adddup2(actions.get(), fds.output, STDOUT_FILENO));
  check_spawn_result(posix_spawn_file_actions_adddup2(actions.get(), fds.error, STDERR_FILENO));
  // Nothing else crosses over, not even what a library opened without close-on-exec.
  check_spawn_result(posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1));
  if (command.working_dir) {
    check_spawn_result(
        posix_spawn_file_actions_addchdir_np(actions.get(), command.working_dir->c_str()));
  }

  SpawnAttributes attributes;
  sigset_t default_signals;
  sigemptyset(&default_signals);
  sigaddset(&default_signals, SIGPIPE);
  sigset_t no_signals;
  sigemptyset(&no_signals);
  check_spawn_result(posix_spawnattr_setpgroup(attributes.get(), 0));
  check_spawn_result(posix_spawnattr_setsigdefault(attributes.get(), &default_signals));
  check_spawn_result(posix_spawnattr_setsigmask(attributes.get(), &no_signals));
  check_spawn_result(posix_spawnattr_setflags(
      attributes.get(), POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));

  pid_t pid = 0;
  const bool look_up_in_path = !command.program.has_parent_path();
  check_spawn_result(
      look_up_in_path
          ? posix_spawnp(&pid, argv[0], actions.get(), attributes.get(), argv.data(), envp.data())
          : posix_spawn(&pid, argv[0], actions.get(), attributes.get(), argv.data(), envp.data()));
  return pid;
}

// In the forked child: sends the errno through the report pipe and ends.
[[noreturn]] void fail_start(int report, int error_number) {
  [[maybe_unused]] const ssize_t sent = ::write(report, &error_number, sizeof error_number);
  ::_exit(127);
}

// dup2 onto the descriptor itself would leave it close-on-exec.
bool move_to(int fd, int target) {
  if (fd == target) return ::fcntl(target, F_SETFD, 0) == 0;
  return ::dup2(fd, target) == target;
}

// In the forked child, up to exec: async-signal-safe calls only.
[[noreturn]] void become_tied_child(const ChildCommand& command, const StandardFds& fds,
                                    const std::vector<char*>& argv, const std::vector<char*>& envp,
                                    pid_t parent, int report, int watcher) {
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) fail_start(report, errno);
  // The program may have ended before the signal was asked for.
  if (::getppid() != parent) ::_exit(127);
  if (::setpgid(0, 0) != 0) fail_start(report, errno);
  // The watcher learns the group before anything can join it.
  const pid_t group = ::getpid();
  ssize_t told;
  do {
    told = ::write(watcher, &group, sizeof group);
  } while (told < 0 && errno == EINTR);
  if (told != static_cast<ssize_t>(sizeof group)) fail_start(report, told < 0 ? errno : EPIPE);
  if (!move_to(fds.input, STDIN_FILENO) || !move_to(fds.output, STDOUT_FILENO) ||
      !move_to(fds.error, STDERR_FILENO)) {
    fail_start(report, errno);
  }
  // The report pipe must stay open until exec: it is closed on exec like everything else.
  ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  if (command.working_dir && ::chdir(command.working_dir->c_str()) != 0) {
    fail_start(report, errno);
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &default_action, nullptr);
  sigset_t no_signals;
  sigemptyset(&no_signals);
  ::sigprocmask(SIG_SETMASK, &no_signals, nullptr);
  if (command.program.has_parent_path()) {
    ::execve(argv[0], argv.data(), envp.data());
  } else {
    ::execvpe(argv[0], argv.data(), envp.data());
  }
  fail_start(report, errno);
}

// posix_spawn cannot ask for a signal at the parent's death, so a child that must die with us
// is forked, and set up as spawn() sets up the others. The signal ends the child alone; the
// watcher ends what it starts.
pid_t fork_tied(const ChildCommand& command, const StandardFds& fds, const std::vector<char*>& argv,
                const std::vector<char*>& envp, std::unique_ptr<GroupWatcher>& watcher) {
  Pipe report = make_pipe();
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) throw ShellError(util::os_error_text(errno));
  if (pid == 0) {
    become_tied_child(command, fds, argv, envp, parent, report.write.get(), watcher->leader_end());
  }
  report.write.reset();
  int error_number = 0;
  ssize_t got;
  do {
    got = ::read(report.read.get(), &error_number, sizeof error_number);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof error_number)) {
    watcher.reset();
    ::waitpid(pid, nullptr, 0);
    throw ShellError(util::os_error_text(error_number));
  }
  return pid;
}

}  // namespace

void ignore_sigpipe() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

bool ChildOutput::fill() {
  if (ended_) return false;
  std::array<char, kChunkBytes> chunk{};
  for (;;) {
    const ssize_t got = ::read(fd_.get(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw ShellError(util::os_error_text(errno));
    if (got == 0) {
      ended_ = true;
      return false;
    }
    buffered_.append(chunk.data(), static_cast<std::size_t>(got));
    return true;
  }
}

std::optional<std::string> ChildOutput::read_line() {
  std::size_t searched = 0;
  for (;;) {
    const std::size_t end = buffered_.find('\n', searched);
    if (end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    searched = buffered_.size();
    if (!fill()) break;
  }
  if (buffered_.empty()) return std::nullopt;
  return std::exchange(buffered_, {});
}

std::optional<std::string> ChildOutput::read_chunk() {
  if (buffered_.empty() && !fill()) return std::nullopt;
  return std::exchange(buffered_, {});
}

std::unique_ptr<ChildProcess> ChildProcess::start(const ChildCommand& command) {
  ignore_sigpipe();
  Pipe input = make_pipe();
  Pipe output = make_pipe();
  Pipe error = make_pipe();
  const StandardFds fds{input.read.get(), output.write.get(), error.write.get()};

  std::vector<std::string> argv_texts{command.program.string()};
  argv_texts.insert(argv_texts.end(), command.args.begin(), command.args.end());
  std::vector<std::string> env_texts = child_environment(command);
  const std::vector<char*> argv = pointers(argv_texts);
  const std::vector<char*> envp = pointers(env_texts);

  std::unique_ptr<GroupWatcher> watcher;
  if (command.dies_with_us) watcher = std::make_unique<GroupWatcher>();
  const pid_t pid = command.dies_with_us ? fork_tied(command, fds, argv, envp, watcher)
                                         : spawn(command, fds, argv, envp);
  return std::make_unique<ChildProcess>(Key{}, pid, std::move(input.write), std::move(output.read),
                                        std::move(error.read), std::move(watcher));
}

ChildProcess::ChildProcess(Key, pid_t pid, util::UniqueFd input, util::UniqueFd output,
                           util::UniqueFd error, std::unique_ptr<GroupWatcher> watcher)
    : pid_(pid),
      input_(std::move(input)),
      output_(std::move(output)),
      error_output_(std::move(error)),
      watcher_(std::move(watcher)) {}

ChildProcess::~ChildProcess() {
  // The program is only looked at, never reaped, while the handle lives: its process id, and
  // with it the group id that kill() signals, cannot be handed to another process meanwhile.
  if (!status_) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT | WNOHANG) != 0) return;
    if (info.si_pid == 0) {
      // Still running and let go: someone must collect it when it ends, and keep its group
      // watched until then.
      std::thread([pid = pid_, watcher = std::move(watcher_)]() mutable {
        siginfo_t ended{};
        while (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0 &&
               errno == EINTR) {
        }
        watcher.reset();
        ::waitpid(pid, nullptr, 0);
      }).detach();
      return;
    }
  }
  watcher_.reset();
  ::waitpid(pid_, nullptr, 0);
}

util::ErrorText ChildProcess::write(std::string_view bytes) {
  const std::scoped_lock lock(input_mutex_);
  if (!input_.valid()) return util::os_error_text(EPIPE);
  return write_all(input_.get(), bytes);
}

util::ErrorText ChildProcess::write_line(std::string_view line) {
  std::string text(line);
  text += '\n';
  return write(text);
}

void ChildProcess::close_input() {
  const std::scoped_lock lock(input_mutex_);
  input_.reset();
}

std::optional<ExitStatus> ChildProcess::observe(int options) {
  {
    const std::scoped_lock lock(status_mutex_);
    if (status_) return status_;
  }
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT | options) != 0) {
    if (errno != EINTR) throw ShellError(util::os_error_text(errno));
  }
  if (info.si_pid == 0) return std::nullopt;
  ExitStatus status;
  if (info.si_code == CLD_EXITED) {
    status.code = info.si_status;
  } else {
    status.signal = info.si_status;
  }
  const std::scoped_lock lock(status_mutex_);
  status_ = status;
  return status_;
}

std::optional<ExitStatus> ChildProcess::poll() {
  return observe(WNOHANG);
}

ExitStatus ChildProcess::wait() {
  return *observe(0);
}

util::ErrorText ChildProcess::kill() {
  if (::kill(-pid_, SIGKILL) != 0 && errno != ESRCH) return util::os_error_text(errno);
  return std::nullopt;
}

}  // namespace fq::platform
