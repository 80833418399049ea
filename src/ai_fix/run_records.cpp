/*
 * Keeps one JSON file for each run in progress: RunRecord's constructor writes it and its
 * destructor deletes it. report_interrupted_runs reads, logs and deletes those it finds, and
 * interrupted_runs_to_json turns its answer into JSON. It takes each .json file in the folder for
 * a run that was cut short, so it has to be called before the first RunRecord is made.
 */
#include "ai_fix/run_records.hpp"

#include <nlohmann/json.hpp>
#include <system_error>

#include "logs/host_log.hpp"
#include "util/file_io.hpp"
#include "util/json_depth.hpp"
#include "util/json_member.hpp"
#include "util/time_text.hpp"

namespace fq::ai_fix {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxRecordBytes = 64 * 1024;

std::optional<std::string> text_of(const nlohmann::json& record, const char* name) {
  const std::string* text = util::text_member(record, name);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

nlohmann::ordered_json text_or_null(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
}

fs::path records_folder(const fs::path& data_dir) {
  return data_dir / "ai-fix-runs";
}

}  // namespace

RunRecord::RunRecord(const fs::path& data_dir, const std::string& job, const fs::path& app_folder) {
  if (data_dir.empty()) return;
  const fs::path folder = records_folder(data_dir);
  // A failure here or in the write below leaves file_ empty, which tells the destructor that there
  // is nothing to delete.
  if (util::ensure_private_dir(folder)) return;
  const nlohmann::json record = {
      {"folder", app_folder.string()}, {"job", job}, {"started", util::utc_now_text()}};
  fs::path file = folder / (job + ".json");
  // A folder name may hold bytes that are not UTF-8; the default error handler would throw on
  // them, while this one puts a replacement character in their place.
  const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (util::write_file_atomic(file, text, 0600)) return;
  file_ = std::move(file);
}

RunRecord::~RunRecord() {
  if (file_.empty()) return;
  std::error_code ignored;
  fs::remove(file_, ignored);
}

std::vector<InterruptedRun> report_interrupted_runs(const fs::path& data_dir) {
  std::vector<InterruptedRun> runs;
  if (data_dir.empty()) return runs;
  // A record is written whole or not at all: what a write killed halfway left is no run.
  util::remove_unfinished_replacements_in(records_folder(data_dir));
  std::error_code error;
  // With an error code, a folder that does not exist ends the loop before its first turn instead
  // of throwing.
  for (fs::directory_iterator entries(records_folder(data_dir), error), end;
       !error && entries != end; entries.increment(error)) {
    const fs::path file = entries->path();
    if (file.extension() != ".json") continue;
    const util::FileBytes bytes =
        util::read_bounded_file(file, kMaxRecordBytes, util::Links::refuse);
    const nlohmann::json record =
        bytes.bytes ? util::parse_json_or_discarded(*bytes.bytes) : nlohmann::json();
    // The constructor names the file after the job, so a record "a1.json" that tells no job still
    // gives "a1".
    InterruptedRun run{text_of(record, "job").value_or(file.stem().string()),
                       text_of(record, "folder"), text_of(record, "started")};
    logs::host_log("warn",
                   "assistant fix interrupted: run " + run.job + " in " +
                       run.folder.value_or("an unknown folder") + ", started " +
                       run.started.value_or("at an unknown time") +
                       ", ended with the program; its edits stay uncommitted in the folder");
    std::error_code ignored;
    // A record that cannot be deleted is still reported now, and again on the next call.
    fs::remove(file, ignored);
    runs.push_back(std::move(run));
  }
  return runs;
}

nlohmann::ordered_json interrupted_runs_to_json(const std::vector<InterruptedRun>& runs) {
  auto list = nlohmann::ordered_json::array();
  for (const InterruptedRun& run : runs) {
    list.push_back({{"job", run.job},
                    {"folder", text_or_null(run.folder)},
                    {"started", text_or_null(run.started)}});
  }
  return list;
}

}  // namespace fq::ai_fix
