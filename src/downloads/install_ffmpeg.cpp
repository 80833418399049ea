/*
 * Installs FFmpeg from one or more archives listed in the manifest for this build target. Each
 * archive is downloaded, compared with its digest, unpacked into a folder of its own, and its
 * mapped files are gathered in one staged bin folder. Only after the last archive is the staged
 * program run, and only then do the files move to the tools' bin folder. A failure before that
 * move leaves the installed files alone.
 */
#include "downloads/install_ffmpeg.hpp"

#include "downloads/build_target.hpp"
#include "downloads/captured_run.hpp"
#include "downloads/manifest_path.hpp"
#include "downloads/tools_folder.hpp"
#include "downloads/unpack_archive.hpp"
#include "util/ascii.hpp"
#include "util/os_error.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
using util::Failure;

// Moves one mapped file into the staged bin folder.
util::ErrorText stage_file(const fs::path& unpacked, const fs::path& staged_bin,
                           const FileMap& map) {
  const auto source = join_manifest_path(unpacked, map.from);
  if (!source.ok()) return source.error();
  const auto target = join_manifest_path(staged_bin, map.to);
  if (!target.ok()) return target.error();
  // A link in the archive could name any file of the machine: only plain files are taken.
  if (!is_plain_file_below(unpacked, map.from)) return map.from + " missing in the archive";
  std::error_code error;
  // A rename is tried first because it moves no data; where it fails, for example between two file
  // systems, the file is copied instead.
  fs::rename(source.value(), target.value(), error);
  if (!error) return std::nullopt;
  fs::copy_file(source.value(), target.value(), fs::copy_options::overwrite_existing, error);
  if (error) return util::os_error_text(error);
  return std::nullopt;
}

// Moves the staged files over one by one, replacing those of the same name; other files already in
// the bin folder stay.
util::ErrorText move_into(const fs::path& staged_bin, const fs::path& bin) {
  std::error_code error;
  fs::create_directories(bin, error);
  if (error) return util::os_error_text(error);
  fs::directory_iterator entries(staged_bin, error);
  if (error) return util::os_error_text(error);
  for (const auto end = fs::directory_iterator(); entries != end; entries.increment(error)) {
    const fs::path target = bin / entries->path().filename();
    std::error_code ignored;
    // A target that does not exist yet is fine, and a removal that fails is not reported here: the
    // rename decides.
    fs::remove(target, ignored);
    fs::rename(entries->path(), target, error);
    if (error) return util::os_error_text(error);
  }
  // A failed increment turns the iterator into the end iterator, so the loop stops as if it were
  // done and the error shows only here.
  if (error) return util::os_error_text(error);
  return std::nullopt;
}

}  // namespace

std::string url_path(std::string_view url) {
  const auto scheme_end = url.find("://");
  const auto host_start = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
  const auto path_start = url.find('/', host_start);
  if (path_start == std::string_view::npos) return "";
  const auto path_end = url.find_first_of("?#", path_start);
  return std::string(url.substr(path_start, path_end == std::string_view::npos
                                                ? std::string_view::npos
                                                : path_end - path_start));
}

std::optional<std::string> check_ffmpeg_runs(const fs::path& program) {
  platform::ChildCommand command;
  command.program = program;
  command.args = {"-version"};
  const auto run = run_captured(command, std::nullopt);
  if (!run.ok()) return std::nullopt;
  const std::string& printed = run.value().output.empty() ? run.value().errors : run.value().output;
  const std::string text = util::to_utf8_lossy(printed);
  // Without a line break find answers npos, and substr then takes the whole text.
  std::string_view line = std::string_view(text).substr(0, text.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  line = util::trim_white_space(line);
  // Tests the whole text, not the line: output that starts with a blank line answers an empty
  // string, not none.
  if (text.empty()) return std::nullopt;
  return std::string(line);
}

util::OrError<std::string> install_ffmpeg(DownloadClient& client, const Ffmpeg& ffmpeg,
                                          const fs::path& staging, const fs::path& tools,
                                          const std::atomic<bool>& cancel,
                                          const ProgressEmitter& emit) {
  const auto target = ffmpeg.targets.find(std::string(kBuildTarget));
  if (target == ffmpeg.targets.end() || target->second.empty()) {
    return Failure{"no ffmpeg build for this platform in the manifest"};
  }
  const auto& archives = target->second;
  std::uint64_t total = 0;
  // The manifest's sizes are summed before the first download, so progress runs once over all
  // archives: with sizes 30 and 50, the second one starts at 30 of 80.
  for (const auto& archive : archives) total += archive.size;
  std::uint64_t done = 0;
  const fs::path staged_bin = staging / "bin";
  std::error_code made;
  fs::create_directories(staged_bin, made);
  if (made) return Failure{util::os_error_text(made)};

  for (std::size_t i = 0; i < archives.size(); ++i) {
    const Archive& archive = archives[i];
    // The index keeps the archives of one job apart: the first is "a0" with its kind as the
    // extension and unpacks into "u0", the second "a1" into "u1".
    const fs::path file = staging / ("a" + std::to_string(i) + "." + archive.kind);
    const auto digest = client.download_to_file(
        archive.url, file, cancel, [&](std::uint64_t written, std::optional<std::uint64_t>) {
          emit("download", done + written, total, std::nullopt);
        });
    if (!digest.ok()) return Failure{digest.error()};
    emit("verify", done + archive.size, total, std::nullopt);
    // The digest must match before anything is unpacked. Letter case is ignored, so the manifest
    // may write its hexadecimal digits either way.
    if (!util::equals_ignoring_ascii_case(digest.value(), archive.sha256)) {
      std::error_code ignored;
      fs::remove(file, ignored);
      return Failure{"checksum mismatch for " + url_path(archive.url) + " (deleted)"};
    }
    // Advances by the manifest's size, not by the bytes counted in the callback, so the sum ends
    // exactly at `total`.
    done += archive.size;
    emit("unpack", done, total, std::nullopt);
    const fs::path unpacked = staging / ("u" + std::to_string(i));
    if (auto error = unpack_archive(file, archive.kind, unpacked)) return Failure{*error};
    for (const FileMap& map : archive.files) {
      if (auto error = stage_file(unpacked, staged_bin, map)) return Failure{*error};
    }
    std::error_code ignored;
    fs::remove(file, ignored);
  }

  // None becomes an empty line, so a program that cannot start and one that prints something else
  // fail the same test below.
  const std::string line = check_ffmpeg_runs(staged_bin / executable_name("ffmpeg")).value_or("");
  if (!line.starts_with("ffmpeg version")) {
    return Failure{"the downloaded ffmpeg does not run: " + line};
  }
  emit("install", total, total, std::nullopt);
  if (auto error = move_into(staged_bin, tools_bin_folder(tools))) return Failure{*error};
  return line;
}

}  // namespace fq::downloads
