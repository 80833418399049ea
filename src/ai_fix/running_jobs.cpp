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

void RunningJobs::add(const std::string& job, const RunningJob& running) {
  jobs_.lock()->insert_or_assign(job, running);
}

void RunningJobs::remove(const std::string& job) {
  jobs_.lock()->erase(job);
}

bool RunningJobs::empty() const {
  return jobs_.lock()->empty();
}

bool RunningJobs::cancel(const std::string& job) {
  RunningJob found;
  {
    const auto jobs = jobs_.lock();
    const auto entry = jobs->find(job);
    if (entry == jobs->end()) return false;
    found = entry->second;
  }
  stop(found);
  return true;
}

void RunningJobs::end_all() {
  std::vector<RunningJob> all;
  {
    const auto jobs = jobs_.lock();
    for (const auto& [name, job] : *jobs) all.push_back(job);
  }
  for (const RunningJob& job : all) stop(job);
}

void kill_process_tree(pid_t pid) {
  // The assistant leads a process group of its own; its pid names the group.
  if (pid > 0) ::kill(-pid, SIGKILL);
}

}  // namespace fq::ai_fix
