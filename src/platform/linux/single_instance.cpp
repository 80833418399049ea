/*
 * Keeps one running instance per folder by a lock on a file, and passes later starts to it over a
 * Unix socket. acquire first makes the folder private, then tries the lock: the loser sends one
 * line of JSON through hand_over and gets null, the winner binds the socket and builds the object.
 * The constructor starts a thread in serve, which checks the caller's user, reads the line and
 * calls on_second_start_. The destructor wakes that thread through the eventfd and joins it before
 * the descriptors close.
 */
#include "platform/linux/single_instance.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/app_identity.hpp"
#include "logs/host_log.hpp"
#include "platform/user_dirs.hpp"
#include "util/file_io.hpp"
#include "util/json_depth.hpp"
#include "util/os_error.hpp"
#include "util/private_folder.hpp"

namespace fq::platform::linux_desktop {
namespace {

// Checked before each read of up to 4096 bytes, so the buffer can reach 262144 + 4096 = 266240
// bytes before reading ends.
constexpr std::size_t kMaxMessageBytes = 256 * 1024;

// The reason comes from errno, so call this right after the failed call, or set errno first where
// no system call failed.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("single instance: " + what + ": " + util::os_error_text(errno));
}

// The folder must be ours alone: anyone who could place a socket there could receive our
// arguments or feed us links. One of ours left open is narrowed; what others could write into it
// before then under our names is removed, as ours never is another user's.
void ensure_private_folder(const std::filesystem::path& folder,
                           std::initializer_list<std::filesystem::path> names) {
  if (auto error = util::keep_folder_private(folder)) {
    throw std::runtime_error("single instance: " + *error);
  }
  for (const auto& name : names) {
    const auto path = folder / name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid() &&
        ::unlink(path.c_str()) != 0) {
      fail(path.string());
    }
  }
}

sockaddr_un socket_address(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its closing zero: with the 108 bytes Linux gives sun_path, 107 is the
  // longest that passes, and the strcpy below then fits.
  if (path.native().size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    fail(path.string());
  }
  std::strcpy(address.sun_path, path.c_str());
  return address;
}

bool send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return instead of a SIGPIPE, which by default ends the process.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// The running instance may still be binding its socket: try for a few seconds.
void hand_over(const std::filesystem::path& socket_path, const std::vector<std::string>& args,
               const std::string& cwd) {
  const sockaddr_un address = socket_address(socket_path);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    const util::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid()) fail("socket");
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      // The dump is one line, as JSON escapes line breaks inside strings, so the newline sent
      // after it marks the end. Arguments and paths need not be UTF-8; replace puts U+FFFD for bad
      // bytes where dump would otherwise throw.
      const std::string message = nlohmann::json{{"args", args}, {"cwd", cwd}}.dump(
          -1, ' ', false, nlohmann::json::error_handler_t::replace);
      if (!send_all(fd.get(), message + "\n")) fail("hand-over");
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) fail("connect " + socket_path.string());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool peer_is_same_user(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

std::optional<std::string> read_message(int fd) {
  std::string bytes;
  char buffer[4096];
  while (bytes.size() <= kMaxMessageBytes) {
    pollfd ready{fd, POLLIN, 0};
    // A client that sends nothing for two seconds is given up, since the one listener thread
    // serves nobody else meanwhile.
    if (::poll(&ready, 1, 2000) <= 0) return std::nullopt;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.find('\n') != std::string::npos) break;
  }
  const auto end = bytes.find('\n');
  if (end == std::string::npos) return std::nullopt;
  return bytes.substr(0, end);
}

}  // namespace

std::filesystem::path SingleInstance::default_folder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    return std::filesystem::path(runtime) / config::kAppIdentifier;
  }
  // Not the shared temporary folder: another user could take the name there first and keep the
  // program from ever starting.
  if (const auto state = app_state_folder()) return *state / "run";
  errno = ENOENT;
  fail("no runtime or state folder");
}

std::unique_ptr<SingleInstance> SingleInstance::acquire(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& args,
                                                        const std::string& cwd,
                                                        OnSecondStart on_second_start) {
  const auto lock_path = folder / "instance.lock";
  const auto socket_path = folder / "instance.sock";
  ensure_private_folder(folder, {lock_path.filename(), socket_path.filename()});

  // The lock lasts as long as this file stays open, and the kernel drops it when the process ends,
  // even by a crash, so the file itself may remain. O_CLOEXEC keeps a program executed from here
  // from inheriting the lock and holding it on.
  util::UniqueFd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock.valid()) fail(lock_path.string());
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) fail(lock_path.string());
    hand_over(socket_path, args, cwd);
    return nullptr;
  }

  // We hold the lock, so any socket file left there belongs to a program that is gone.
  ::unlink(socket_path.c_str());
  util::UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_un address = socket_address(socket_path);
  if (!listener.valid() ||
      ::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), 8) != 0) {
    fail(socket_path.string());
  }
  util::UniqueFd stop(::eventfd(0, EFD_CLOEXEC));
  if (!stop.valid()) fail("eventfd");
  return std::make_unique<SingleInstance>(Key{}, std::move(lock), std::move(listener),
                                          std::move(stop), std::move(on_second_start));
}

// listener_ is declared last and so initialised last: serve uses the other members as soon as the
// thread starts.
SingleInstance::SingleInstance(Key, util::UniqueFd lock, util::UniqueFd listener,
                               util::UniqueFd stop, OnSecondStart on_second_start)
    : lock_fd_(std::move(lock)),
      listen_fd_(std::move(listener)),
      stop_fd_(std::move(stop)),
      on_second_start_(std::move(on_second_start)),
      listener_([this] { serve(); }) {}

// serve leaves once the eventfd is readable, after finishing a client it has already begun. A
// thread cannot join itself, so on_second_start_, which runs on the listener thread, must not
// destroy this object.
SingleInstance::~SingleInstance() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(stop_fd_.get(), &one, sizeof one);
  listener_.join();
}

void SingleInstance::serve() {
  for (;;) {
    pollfd fds[2] = {{listen_fd_.get(), POLLIN, 0}, {stop_fd_.get(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents) return;
    const util::UniqueFd client(::accept4(listen_fd_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!client.valid()) continue;
    if (!peer_is_same_user(client.get())) {
      logs::host_log("warn", "second start refused: the caller is another user");
      continue;
    }
    const auto message = read_message(client.get());
    if (!message) continue;
    const auto parsed = util::parse_json_or_discarded(*message);
    // [] on a const JSON value needs the member to exist, so contains comes first; text that did
    // not parse already fails is_object.
    if (!parsed.is_object() || !parsed.contains("args") || !parsed["args"].is_array() ||
        !parsed.contains("cwd") || !parsed["cwd"].is_string()) {
      continue;
    }
    std::vector<std::string> args;
    bool all_text = true;
    for (const auto& arg : parsed["args"]) {
      if (!arg.is_string())
        all_text = false;
      else
        args.push_back(arg.get<std::string>());
    }
    // One argument that is not text drops the whole message, not just that argument. The next
    // client waits until the callback returns.
    if (all_text) on_second_start_(std::move(args), parsed["cwd"].get<std::string>());
  }
}

}  // namespace fq::platform::linux_desktop
