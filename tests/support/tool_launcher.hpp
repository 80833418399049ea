#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "logs/host_log.hpp"
#include "support/log_folder.hpp"
#include "support/temp_dir.hpp"

namespace fq::testing {

// A launcher script standing in the tool's place: it notes the process id of every start and
// runs the real stand-in tool (or a script body of the test's own) with the test switches.
class ToolLauncher {
 public:
  using Switches = std::map<std::string, std::string>;

  explicit ToolLauncher(Switches switches = {}) {
    switches.try_emplace("FERROQUILL_SIM_STEP_MS", "0");
    std::string assignments;
    for (const auto& [name, value] : switches) assignments += " " + name + "=" + value;
    write_script("exec env" + assignments + " '" + std::string(FQ_TOOL_PATH) + "' \"$@\"\n");
  }

  // A tool of the test's own: the script body after the start is noted.
  static ToolLauncher script(const std::string& body) { return ToolLauncher(body, 0); }

  const std::filesystem::path& path() const { return path_; }

  // The process ids of the starts so far.
  std::vector<pid_t> starts() const {
    std::vector<pid_t> pids;
    std::istringstream lines(read_file(dir_ / "starts"));
    for (pid_t pid; lines >> pid;) pids.push_back(pid);
    return pids;
  }

 private:
  ToolLauncher(const std::string& body, int) { write_script(body); }

  void write_script(const std::string& body) {
    path_ = dir_ / "ferroquill";
    write_file(path_, "#!/bin/sh\necho $$ >> '" + (dir_ / "starts").string() + "'\n" + body);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }

  TempDir dir_;
  std::filesystem::path path_;
};

// Whether the process has ended and been collected within the time.
inline bool process_gone(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Whether the process has ended within the time, collected or not (a zombie counts): for a
// child whose handle is still held, or whose parent is gone.
inline bool process_ended(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const std::size_t state = text.rfind(')');
    if (state != std::string::npos && text.compare(state + 2, 1, "Z") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// The entries of host.log, each with its later lines (indented by four spaces).
inline std::vector<std::string> host_log_entries() {
  std::vector<std::string> entries;
  std::istringstream lines(read_file(test_log_folder() / "host.log"));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("    ") && !entries.empty()) {
      entries.back() += "\n" + line;
    } else {
      entries.push_back(line);
    }
  }
  return entries;
}

// The newest host.log entry holding the text; empty when there is none.
inline std::string last_log_entry(const std::string& text) {
  const std::vector<std::string> entries = host_log_entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->find(text) != std::string::npos) return *entry;
  }
  return {};
}

}  // namespace fq::testing
