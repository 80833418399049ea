#pragma once

#include <sys/types.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "util/locked.hpp"

namespace fq::ai_fix {

// A running assistant process and the flag that asks its run to stop.
struct RunningJob {
  pid_t pid = 0;
  std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
};

// Job name to running assistant: job cancellation and the exit clean-up reach a run through it.
class RunningJobs {
 public:
  // A second run under the same job name takes the name over.
  void add(const std::string& job, const RunningJob& running);
  void remove(const std::string& job);
  bool empty() const;

  // Sets the job's flag and ends its assistant; false when no run has that job name.
  bool cancel(const std::string& job);
  // Every running assistant asked to stop and ended, for the program's exit.
  void end_all();

 private:
  mutable util::Locked<std::map<std::string, RunningJob>> jobs_;
};

// Ends the process and everything in its process group. Never fails.
void kill_process_tree(pid_t pid);

}  // namespace fq::ai_fix
