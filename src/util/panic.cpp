/*
 * Ends the process on a crash after running one replaceable hook. Direct calls and uncaught
 * exceptions both reach panic(), where an atomic thread id lets the first crashing thread alone
 * run the hook before the abort.
 */
#include "util/panic.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>
#include <utility>

namespace fq::util {
namespace {

void report_to_stderr(const PanicInfo& info) {
  const std::string text = "ferroquill-desktop " + panic_text(info) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  // Flushed here because abort() need not write out buffered streams.
  std::fflush(stderr);
}

PanicHook& current_hook() {
  // A local static is set up on first use, so a crash during static initialization still finds a
  // hook.
  static PanicHook hook = report_to_stderr;
  return hook;
}

std::atomic<std::thread::id> panicking_thread{};

// Without a current exception, or with one not derived from std::exception, the general message
// stays. The location reported is that of the panic() call below, not of the throw.
[[noreturn]] void on_terminate() {
  std::string message = "uncaught exception";
  if (const auto error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
  }
  panic(message);
}

}  // namespace

std::string panic_text(const PanicInfo& info) {
  std::string text = "panicked at ";
  text.append(info.file);
  text += ':';
  text += std::to_string(info.line);
  text += ':';
  text += std::to_string(info.column);
  if (!info.message.empty()) {
    text += ":\n";
    text.append(info.message);
  }
  return text;
}

PanicHook replace_panic_hook(PanicHook hook) {
  return std::exchange(current_hook(), std::move(hook));
}

void panic(std::string_view message, std::source_location location) {
  const auto me = std::this_thread::get_id();
  std::thread::id nobody{};
  // On failure the exchange stores the thread already crashing in `nobody`, which tells the two
  // cases apart.
  if (!panicking_thread.compare_exchange_strong(nobody, me)) {
    // A crash inside the crash hook, or a second thread crashing at the same moment: the first
    // crash is already ending the process.
    if (nobody == me) std::abort();
    // Waits instead of aborting, so the first thread's hook can finish its report.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  const PanicInfo info{location.file_name(), static_cast<unsigned>(location.line()),
                       static_cast<unsigned>(location.column()), message};
  current_hook()(info);
  std::abort();
}

void install_terminate_handler() {
  std::set_terminate(on_terminate);
}

}  // namespace fq::util
