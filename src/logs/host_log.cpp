/*
 * Writes cleaned, cut and formatted lines to log files in one configured folder, moving a full
 * file aside first. Messages enter through write_log, which holds log_lock for the whole write, so
 * lines and file moves of different threads do not mix. A crash enters through log_panic, which
 * takes the same steps but must not wait for a lock its own thread holds. Until set_log_folder has
 * been called, and after clear_log_folder, messages are dropped without an error.
 */
#include "logs/host_log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "logs/redact.hpp"
#include "util/file_io.hpp"
#include "util/panic.hpp"
#include "util/time_text.hpp"
#include "util/utf8.hpp"

namespace fq::logs {
namespace {

struct LogFolder {
  std::filesystem::path folder;
  std::optional<std::string> home;
};

// A timed lock with a known owner, so the crash hook can tell whether its own thread holds it.
std::timed_mutex log_lock;
std::atomic<std::thread::id> log_lock_owner{};

// Guarded by log_lock: the folder can be set again while other threads log.
std::optional<LogFolder> log_folder;

class LogLockHolder {
 public:
  LogLockHolder() {
    log_lock.lock();
    // Set only after locking and cleared before unlocking, so a thread that finds its own id here
    // does hold the lock.
    log_lock_owner = std::this_thread::get_id();
  }
  ~LogLockHolder() {
    log_lock_owner = std::thread::id{};
    log_lock.unlock();
  }
  LogLockHolder(const LogLockHolder&) = delete;
  LogLockHolder& operator=(const LogLockHolder&) = delete;
};

std::string_view known_level(std::string_view level) {
  if (level == "error" || level == "warn" || level == "info" || level == "debug") return level;
  return "info";
}

std::string cut_message(std::string text) {
  // Counted in Unicode characters, not bytes; the " [cut]" mark comes on top of the limit.
  if (util::count_scalars(text) <= kMaxMessageChars) return text;
  return std::string(util::first_scalars(text, kMaxMessageChars)) + " [cut]";
}

void write_log_unlocked(const LogFolder& state, std::string_view file, std::string_view source,
                        std::string_view level, std::string_view message) {
  // Cleaned before it is cut, so that clean_log_message sees the whole text.
  const std::string cleaned = cut_message(clean_log_message(message, state.home));
  append_log_line(state.folder, file,
                  format_log_line(util::utc_now_text(), source, known_level(level), cleaned));
}

// The caller holds log_lock.
void write_panic_line(const util::PanicInfo& info) {
  if (!log_folder) return;
  write_log_unlocked(*log_folder, "host.log", "host", "error", "panic: " + util::panic_text(info));
}

void log_panic(const util::PanicInfo& info, const util::PanicHook& previous) {
  if (log_lock_owner.load() == std::this_thread::get_id()) {
    // This thread crashed inside write_log: waiting for the lock would wait forever.
    write_panic_line(info);
  } else if (log_lock.try_lock_for(std::chrono::seconds(2))) {
    // Reached when the lock came free within two seconds; otherwise the line is given up, so that
    // a stuck thread cannot hold up the crash handling.
    write_panic_line(info);
    log_lock.unlock();
  }
  if (previous) previous(info);
}

}  // namespace

void append_log_line(const std::filesystem::path& folder, std::string_view file,
                     std::string_view line) {
  if (util::ensure_private_dir(folder)) return;
  const std::filesystem::path target = folder / file;
  struct stat info {};
  // With a limit of 100, a file of 90 bytes takes a line of 10 and is moved aside for one of 11. A
  // missing file makes stat fail and skips the move.
  if (::stat(target.c_str(), &info) == 0 &&
      static_cast<std::uint64_t>(info.st_size) + line.size() > kMaxLogBytes) {
    const std::filesystem::path older = folder / rotated_log_name(file);
    ::unlink(older.c_str());
    if (std::rename(target.c_str(), older.c_str()) != 0) return;
  }
  const int fd =
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;  // a line that cannot be written is lost; logging never fails its caller
  ::close(fd);
}

void set_log_folder(std::filesystem::path folder, std::optional<std::string> home) {
  const LogLockHolder hold;
  log_folder = LogFolder{std::move(folder), std::move(home)};
}

void clear_log_folder() {
  const LogLockHolder hold;
  log_folder.reset();
}

std::string format_log_line(std::string_view time_text, std::string_view source,
                            std::string_view level, std::string_view cleaned_message) {
  std::string line(time_text);
  line += ' ';
  line += level;
  // Levels are padded to five characters, so "info" and "error" put the bracket in the same
  // column.
  line.append(level.size() < 5 ? 5 - level.size() : 0, ' ');
  line += " [";
  line += source;
  line += "] ";
  for (const char c : cleaned_message) {
    line += c;
    // Later lines of a message are indented, so that they stand apart from the start of an entry.
    if (c == '\n') line += "    ";
  }
  line += '\n';
  return line;
}

std::string rotated_log_name(std::string_view file) {
  std::string name(file);
  // "host.log" becomes "host.1.log".
  if (const std::size_t at = name.rfind(".log"); at != std::string::npos) {
    name.replace(at, 4, ".1.log");
  }
  return name;
}

void write_log(std::string_view file, std::string_view source, std::string_view level,
               std::string_view message) {
  const LogLockHolder hold;
  if (log_folder) write_log_unlocked(*log_folder, file, source, level, message);
}

void host_log(std::string_view level, std::string_view message) {
  write_log("host.log", "host", level, message);
}

void install_log_panic() {
  // A second install would make the hook its own "previous" and recurse until the stack ends.
  static std::once_flag installed;
  std::call_once(installed, [] {
    // Static, so that the lambda can reach it without a capture and it still exists when the hook
    // runs.
    static util::PanicHook previous;
    previous =
        util::replace_panic_hook([](const util::PanicInfo& info) { log_panic(info, previous); });
  });
}

}  // namespace fq::logs
