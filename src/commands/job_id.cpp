/*
 * Checks job ids by length and by a small set of ASCII characters, handing an accepted or absent
 * id back unchanged.
 */
#include "commands/job_id.hpp"

#include "commands/command_error.hpp"

namespace fq::commands {

bool check_job_name(std::string_view job) {
  for (const char c : job) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

std::optional<std::string> check_job_id(std::optional<std::string> job) {
  // The empty case needs its own test, because check_job_name has nothing to reject in it.
  if (job && (job->empty() || job->size() > 64 || !check_job_name(*job))) {
    throw command_error("bad job id");
  }
  return job;
}

}  // namespace fq::commands
