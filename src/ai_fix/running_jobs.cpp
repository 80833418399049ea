#include "ai_fix/running_jobs.hpp"

#include <signal.h>

#include <vector>

namespace fq::ai_fix {
namespace {

// The kill happens after the lock is let go: a kill never waits on a run's registry.
void stop(const RunningJob& job) {
  job.cancel->store(true);
  kill_process_tree(job.pid);
}

}  // namespace

util::Locked<std::map<std::string, RunningJob>>& running_jobs() {
  static util::Locked<std::map<std::string, RunningJob>> jobs;
  return jobs;
}

void kill_process_tree(pid_t pid) {
  // The assistant leads a process group of its own; its pid names the group.
  if (pid > 0) ::kill(-pid, SIGKILL);
}

bool cancel_running_job(const std::string& job) {
  RunningJob found;
  {
    const auto jobs = running_jobs().lock();
    const auto entry = jobs->find(job);
    if (entry == jobs->end()) return false;
    found = entry->second;
  }
  stop(found);
  return true;
}

void end_running_jobs() {
  std::vector<RunningJob> all;
  {
    const auto jobs = running_jobs().lock();
    for (const auto& [name, job] : *jobs) all.push_back(job);
  }
  for (const RunningJob& job : all) stop(job);
}

}  // namespace fq::ai_fix
