#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace fq::util {

// What a crash knows about itself: where it happened and, when there is one, its message.
struct PanicInfo {
  std::string_view file;
  unsigned line = 0;
  unsigned column = 0;
  std::string_view message;  // empty when the crash carried none
};

using PanicHook = std::function<void(const PanicInfo&)>;

// "panicked at FILE:LINE:COLUMN" and, with a message, ":\n" and the message.
std::string panic_text(const PanicInfo& info);

// Replaces the hook that runs on a crash and returns the one it replaced, so the new hook can
// run it afterwards. Call only before other threads exist. The default hook reports to stderr.
PanicHook replace_panic_hook(PanicHook hook);

// Ends the process at once after running the hook: no unwinding, nothing else survives a crash.
[[noreturn]] void panic(std::string_view message,
                        std::source_location location = std::source_location::current());

// Routes exceptions that nobody caught (std::terminate) into panic().
void install_terminate_handler();

}  // namespace fq::util
