#include "downloads/unpack_archive.hpp"

#include "downloads/captured_run.hpp"
#include "downloads/unpack_zip.hpp"
#include "util/os_error.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
// `extract` names the compression: "-xJf" (xz) or "-xzf" (gzip).
util::ErrorText untar(const char* extract, const fs::path& archive, const fs::path& folder,
                      std::chrono::milliseconds time_limit) {
  platform::ChildCommand command;
  command.program = "tar";
  command.args = {extract, archive.string(), "-C", folder.string(), "--no-same-owner"};
  const auto run = run_captured(command, time_limit);
  if (!run.ok()) return run.error();
  if (run.value().timed_out) {
    return "tar did not finish within " + std::to_string(time_limit.count()) + " ms";
  }
  if (run.value().status.code == 0) return std::nullopt;
  const std::string text = util::to_utf8_lossy(run.value().errors);
  return std::string(util::first_scalars(util::trim_white_space(text), 300));
}

}  // namespace

util::ErrorText unpack_archive(const fs::path& archive, const std::string& kind,
                               const fs::path& folder, std::chrono::milliseconds tar_time_limit) {
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) return util::file_error_text(folder, made);
  if (kind == "zip") return unpack_zip(archive, folder);
  if (kind == "tar.xz") return untar("-xJf", archive, folder, tar_time_limit);
  if (kind == "tar.gz") return untar("-xzf", archive, folder, tar_time_limit);
  return "unknown archive kind " + kind;
}

}  // namespace fq::downloads
