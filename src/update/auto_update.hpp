#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "update/restart.hpp"
#include "update/updater.hpp"
#include "util/or_error.hpp"

namespace fq::update {

// What the background task does through the program; tests give it a fake.
class AutoUpdateHost {
 public:
  virtual ~AutoUpdateHost() = default;
  // The update channel of the saved settings.
  virtual std::string channel() = 0;
  virtual util::OrError<std::optional<OfferedUpdate>> check(const std::string& channel) = 0;
  // The main window exists, is visible and has the focus: the user is working in it.
  virtual bool main_window_in_use() = 0;
  virtual util::ErrorText install_refusal() = 0;
  // Stops the sidecar, then downloads and installs the update.
  virtual util::OrError<InstalledUpdate> install(const OfferedUpdate& update) = 0;
  // Restarts into the installed update once the main page lets itself be left; the real one
  // returns only when the restart did not happen.
  virtual RestartOutcome restart(InstalledUpdate installed) = 0;
  virtual void log(std::string_view level, std::string_view message) = 0;
};

// The task's clocks. `sleep` answers false once the program is ending.
struct AutoUpdateClocks {
  std::function<std::chrono::steady_clock::time_point()> monotonic;
  std::function<std::chrono::system_clock::time_point()> wall;
  std::function<bool(std::chrono::seconds)> sleep;
};

inline constexpr std::chrono::seconds kFirstCheckDelay{10};
inline constexpr std::chrono::seconds kTickInterval{5};
inline constexpr std::chrono::seconds kCheckPeriod{900};
// A wall clock that moved this much further than the task's own ticks did means the computer
// slept in between.
inline constexpr std::chrono::seconds kResumeJump{66};
inline constexpr unsigned kMaxDeferrals = 4;

struct AutoUpdateState {
  bool first = true;
  std::chrono::steady_clock::time_point last_check;
  std::chrono::system_clock::time_point last_wall;
  unsigned deferrals = 0;  // checks in a row that put an install off while the window was in use
  // An update is installed and waits for the next start, since the main page kept the program
  // from restarting into it: the task has nothing left to do.
  bool installed_for_next_start = false;
};

// One tick of the task: decides whether to check, checks, and installs or waits.
class AutoUpdateTask {
 public:
  AutoUpdateTask(AutoUpdateHost& host, AutoUpdateClocks clocks,
                 std::atomic<bool>& channel_switched);

  void tick();
  const AutoUpdateState& state() const { return state_; }

 private:
  // Which reason this tick has to check, or none.
  std::optional<std::string_view> reason_to_check();
  void check(std::string_view reason);
  void offer(std::string_view reason, const std::string& channel, const OfferedUpdate& update);
  void install(const OfferedUpdate& update);

  AutoUpdateHost& host_;
  AutoUpdateClocks clocks_;
  std::atomic<bool>& channel_switched_;
  AutoUpdateState state_;
};

// The background task: first check after 10 s, then a tick every 5 s until the clocks' sleep
// says the program ends (or an install restarts it, or waits for the next start).
void run_auto_update(AutoUpdateHost& host, const AutoUpdateClocks& clocks,
                     std::atomic<bool>& channel_switched);

}  // namespace fq::update
