#pragma once

#include <filesystem>
#include <string>

namespace fq::ai_fix {

// A record on disk for as long as an assistant run is in progress: one still there at the next
// start tells of a run that the end of the program cut short (the assistant dies with the
// program, its edits stay). Records live in the app data folder; none without one, and a record
// that cannot be written costs the run nothing.
class RunRecord {
 public:
  RunRecord(const std::filesystem::path& data_dir, const std::string& job,
            const std::filesystem::path& app_folder);
  ~RunRecord();
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;

 private:
  std::filesystem::path file_;
};

// At start, when no run can be in progress: each record left behind becomes a warning in the
// host log, naming the run, its app folder and when it started, and is removed.
void report_interrupted_runs(const std::filesystem::path& data_dir);

}  // namespace fq::ai_fix
