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

std::string member_or(const nlohmann::json& record, const char* name, const char* fallback) {
  const std::string* text = util::text_member(record, name);
  return text ? *text : fallback;
}

fs::path records_folder(const fs::path& data_dir) {
  return data_dir / "ai-fix-runs";
}

}  // namespace

RunRecord::RunRecord(const fs::path& data_dir, const std::string& job, const fs::path& app_folder) {
  if (data_dir.empty()) return;
  const fs::path folder = records_folder(data_dir);
  if (util::ensure_private_dir(folder)) return;
  const nlohmann::json record = {
      {"folder", app_folder.string()}, {"job", job}, {"started", util::utc_now_text()}};
  fs::path file = folder / (job + ".json");
  const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (util::write_file_atomic(file, text, 0600)) return;
  file_ = std::move(file);
}

RunRecord::~RunRecord() {
  if (file_.empty()) return;
  std::error_code ignored;
  fs::remove(file_, ignored);
}

void report_interrupted_runs(const fs::path& data_dir) {
  if (data_dir.empty()) return;
  std::error_code error;
  for (fs::directory_iterator entries(records_folder(data_dir), error), end;
       !error && entries != end; entries.increment(error)) {
    const fs::path file = entries->path();
    if (file.extension() != ".json") continue;
    const util::FileBytes bytes =
        util::read_bounded_file(file, kMaxRecordBytes, util::Links::refuse);
    const nlohmann::json record =
        bytes.bytes ? util::parse_json_or_discarded(*bytes.bytes) : nlohmann::json();
    logs::host_log(
        "warn", "assistant fix interrupted: run " + member_or(record, "job", file.stem().c_str()) +
                    " in " + member_or(record, "folder", "an unknown folder") + ", started " +
                    member_or(record, "started", "at an unknown time") +
                    ", ended with the program; its edits stay uncommitted in the folder");
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

}  // namespace fq::ai_fix
