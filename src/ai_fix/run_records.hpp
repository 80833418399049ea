#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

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

// A run the end of the program cut short, as its record told; a damaged record tells less.
struct InterruptedRun {
  std::string job;
  std::optional<std::string> folder;
  std::optional<std::string> started;  // UTC, "2026-05-01T08:00:00Z"

  bool operator==(const InterruptedRun&) const = default;
};

// At start, when no run can be in progress: each record left behind becomes a warning in the
// host log, naming the run, its app folder and when it started, and is removed. Answers those
// runs, for the page to tell its user.
std::vector<InterruptedRun> report_interrupted_runs(const std::filesystem::path& data_dir);

// [{"job", "folder", "started"}], null for what a record did not tell.
nlohmann::ordered_json interrupted_runs_to_json(const std::vector<InterruptedRun>& runs);

}  // namespace fq::ai_fix
