/*
 * Turns the state file into a record and secures the old file before a later save can overwrite
 * it. load_state_file reads the bytes and passes valid text to read_state, which sets the file
 * aside, converts it through migrate or keeps a copy, depending on what it finds. One LoadReport
 * travels through these steps and gathers the record, the warnings and the kept path. At the end
 * log_lines turns it into log lines, which load_saved_state alone writes out.
 */
#include "state/load_state.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "logs/host_log.hpp"
#include "state/save_state.hpp"
#include "state/state_reading.hpp"
#include "util/file_io.hpp"
#include "util/json_depth.hpp"
#include "util/os_error.hpp"
#include "util/time_text.hpp"
#include "util/utf8.hpp"

namespace fq::state {
namespace {

namespace fs = std::filesystem;

// Far above what years of use write; a larger file is damage, not state.
constexpr std::size_t kMaxStateBytes = 16 * 1024 * 1024;

// What one load found out, for the log lines written at its end.
struct LoadReport {
  SavedState state;
  // The format found in the file, which names its backup and appears in the migration line; the
  // current format stands when nothing could be read.
  std::uint32_t format = kStateFormat;
  bool migrated = false;
  std::vector<std::string> warnings;
  // Where the original now lies; empty when nothing had to be kept or keeping it failed.
  std::optional<fs::path> kept;
};

std::string quarantine_name() {
  return std::string(kStateFileName) + ".unreadable-" + util::file_stamp();
}

// The name has no time stamp, so a repeated start finds the first backup and reuses it: format 1
// gives "state.json.v1.bak".
std::string format_backup_name(std::uint32_t format) {
  return std::string(kStateFileName) + ".v" + std::to_string(format) + ".bak";
}

// The next save replaces "state.json", and nothing else holds what it held: when even a copy
// cannot be made, the file is moved aside instead.
std::optional<fs::path> quarantine(const fs::path& data_dir, std::vector<std::string>& warnings) {
  const std::string name = quarantine_name();
  const StateCopy copy = copy_state_file(data_dir, name);
  if (copy.path) return copy.path;
  const fs::path target = data_dir / name;
  // A rename within the folder neither reads the file nor needs room for a second one, so it can
  // succeed where the copy failed, as on a full disk.
  if (const auto error = util::rename_exclusive(data_dir / kStateFileName, target)) {
    warnings.push_back("state.json could not be copied (" + copy.failure + ") nor moved aside (" +
                       *error + "): the next save replaces it");
    return std::nullopt;
  }
  warnings.push_back("state.json could not be copied (" + copy.failure + "): moved aside instead");
  return target;
}

// A file read only in part: the copy holds what the next save will leave out.
std::optional<fs::path> keep_original(const fs::path& data_dir, const std::string& name,
                                      std::vector<std::string>& warnings) {
  const StateCopy copy = copy_state_file(data_dir, name);
  if (!copy.path) {
    warnings.push_back("state.json not copied aside (" + copy.failure +
                       "): what could not be read is lost at the next save");
  }
  return copy.path;
}

void migrate(const fs::path& data_dir, LoadReport& report) {
  // Set before the backup is tried, because the record in memory is already converted even when
  // nothing gets written.
  report.migrated = true;
  const StateCopy backup = copy_state_file(data_dir, format_backup_name(report.format));
  if (!backup.path) {
    // The next start converts again and tries the backup again; writing now would leave the
    // old file nowhere.
    report.warnings.push_back("migrated state not written: no backup could be made (" +
                              backup.failure + ")");
    return;
  }
  report.kept = backup.path;
  // Runs only once the backup exists, since this write replaces the old file. When it fails, the
  // program still goes on with the converted record.
  if (const auto error = save_state(data_dir, report.state)) {
    report.warnings.push_back("migrated state not written: " + *error);
  }
}

void read_state(const fs::path& data_dir, std::string_view text, LoadReport& report) {
  std::optional<StateReading> reading = read_state_text(text);
  if (!reading) {
    // Read once more only on this path, for the one reason worth telling apart.
    const bool too_deep = util::parse_bounded_json(text).too_deep;
    report.warnings.push_back(too_deep ? "state.json nested too deep: started empty"
                                       : "state.json is not a JSON object: started empty");
    // The report still holds the default record here, and that is what the program starts with.
    report.kept = quarantine(data_dir, report.warnings);
    return;
  }
  report.state = std::move(reading->state);
  report.format = reading->format;
  // This assignment replaces the whole list, so it must come before the branches below, which add
  // their own warnings.
  report.warnings = std::move(reading->warnings);
  if (report.format < kStateFormat) {
    migrate(data_dir, report);
  } else if (report.format > kStateFormat) {
    report.warnings.push_back("state.json is format " + std::to_string(report.format) +
                              ", newer than this app (" + std::to_string(kStateFormat) +
                              "): read what it understands");
    // The copy is made although nothing is written now: a later save would write this app's format
    // and drop what it did not understand.
    report.kept = keep_original(data_dir, format_backup_name(report.format), report.warnings);
  } else if (!report.warnings.empty()) {
    // Reading warnings in a file of the current format mean that parts were left out. An older
    // file needs no such copy, as migrate writes only after a full backup.
    report.kept = keep_original(data_dir, quarantine_name(), report.warnings);
  }
}

std::size_t missing_folders(const std::vector<Project>& projects) {
  std::size_t missing = 0;
  for (const Project& project : projects) {
    std::error_code error;
    // With the error code given, a folder that cannot be examined does not throw; it counts as
    // missing. The project stays in the record, as the number is only for the log.
    if (!fs::is_directory(fs::path(project.path), error)) ++missing;
  }
  return missing;
}

std::vector<LogLine> log_lines(const LoadReport& report) {
  const SavedState& state = report.state;
  std::vector<LogLine> lines;
  // The version here is the record's own, while the migration line below names the format the file
  // had.
  lines.push_back({"info", "saved state: " + std::to_string(state.projects.size()) +
                               " app folders (" + std::to_string(missing_folders(state.projects)) +
                               " not found), " + std::to_string(state.accounts.size()) +
                               " accounts, " + std::to_string(state.studios.size()) +
                               " studios, format " + std::to_string(state.version)});
  if (report.migrated) {
    lines.push_back({"info", "saved state migrated from format " + std::to_string(report.format) +
                                 " to " + std::to_string(kStateFormat)});
  }
  for (const std::string& warning : report.warnings) {
    lines.push_back({"warn", "saved state: " + warning});
  }
  if (report.kept)
    lines.push_back({"info", "saved state: original kept as " + report.kept->string()});
  return lines;
}

}  // namespace

StateCopy copy_state_file(const fs::path& data_dir, const std::string& name) {
  const fs::path target = data_dir / name;
  struct stat info {};
  // Whatever already has the name ends the work here as a success, without comparing its content.
  // The exclusive copy below covers a name that appears after this check.
  if (::stat(target.c_str(), &info) == 0) return {target, {}};
  if (auto error = util::copy_file_exclusive(data_dir / kStateFileName, target)) {
    return {std::nullopt, std::move(*error)};
  }
  return {target, {}};
}

StateLoad load_state_file(const fs::path& data_dir) {
  LoadReport report;
  // The program's own file is never a link; one in its place is refused like any damage.
  const util::FileBytes file =
      util::read_bounded_file(data_dir / kStateFileName, kMaxStateBytes, util::Links::refuse);
  // A missing file is an ordinary first start: ENOENT enters neither branch, so the default record
  // stands without a warning. Any other failure to read, or text that is not UTF-8, goes to
  // quarantine.
  if (file.bytes && util::is_valid_utf8(*file.bytes)) {
    read_state(data_dir, *file.bytes, report);
  } else if (file.bytes || file.error_number != ENOENT) {
    const std::string reason = file.bytes ? "not valid UTF-8" : file.error;
    report.warnings.push_back("state.json unreadable (" + reason + ")");
    report.kept = quarantine(data_dir, report.warnings);
  }
  // Built before the next line moves the record out, because the lines count its app folders,
  // accounts and studios.
  std::vector<LogLine> lines = log_lines(report);
  return {std::move(report.state), std::move(lines)};
}

SavedState load_saved_state(const fs::path& data_dir) {
  StateLoad load = load_state_file(data_dir);
  for (const LogLine& line : load.log) logs::host_log(line.level, line.message);
  // A member of a local is not moved by a plain return, so without std::move the whole record
  // would be copied.
  return std::move(load.state);
}

}  // namespace fq::state
