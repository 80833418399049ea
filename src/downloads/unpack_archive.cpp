/*
 * Unpacks an archive into a folder by its kind: zip files go to unpack_zip, compressed tar files
 * to the system's tar, run as a child process. For tar there are two runs, first a listing that
 * check_tar_listing must accept and then the extraction, after which settle_unpacked_tree goes
 * over the result. Each step answers an error text or nothing, and the first error ends the work.
 */
#include "downloads/unpack_archive.hpp"

#include "downloads/captured_run.hpp"
#include "downloads/tar_listing.hpp"
#include "downloads/unpack_zip.hpp"
#include "downloads/unpacked_modes.hpp"
#include "util/os_error.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;

// `error` decides: when it is set, `output` is empty.
struct TarRun {
  std::string output;
  util::ErrorText error;
};

TarRun run_tar(std::vector<std::string> args, std::chrono::milliseconds time_limit) {
  platform::ChildCommand command;
  command.program = "tar";
  command.args = std::move(args);
  // The listing is read column by column: dates and sizes in their plain form.
  command.env = {{"LC_ALL", "C"}};
  const auto run = run_captured(command, time_limit);
  if (!run.ok()) return {{}, run.error()};
  if (run.value().timed_out) {
    return {{}, "tar did not finish within " + std::to_string(time_limit.count()) + " ms"};
  }
  // Any exit code but 0 is a failure, told by tar's own error output, trimmed and cut to 300
  // characters so that it stays a short message.
  if (run.value().status.code == 0) return {run.value().output, std::nullopt};
  const std::string text = util::to_utf8_lossy(run.value().errors);
  return {{}, std::string(util::first_scalars(util::trim_white_space(text), 300))};
}

// `compression` is tar's letter for it: "J" (xz) or "z" (gzip). The listing is checked before
// anything is written; what tar made is then brought to plain files and folders.
util::ErrorText untar(const std::string& compression, const fs::path& archive,
                      const fs::path& folder, std::chrono::milliseconds time_limit,
                      const UnpackLimits& limits) {
  // The bundled letters end in "f" because the next argument is its file name: "J" gives "-tvJf".
  // Each run gets the whole time limit, so the two together may take twice as long.
  const TarRun listing =
      run_tar({"-tv" + compression + "f", archive.string(), "--numeric-owner"}, time_limit);
  if (listing.error) return listing.error;
  if (auto refused = check_tar_listing(listing.output, limits)) return refused;
  const TarRun extracted = run_tar({"-x" + compression + "f", archive.string(), "-C",
                                    folder.string(), "--no-same-owner", "--no-same-permissions"},
                                   time_limit);
  if (extracted.error) return extracted.error;
  return settle_unpacked_tree(folder);
}

}  // namespace

util::ErrorText unpack_archive(const fs::path& archive, const std::string& kind,
                               const fs::path& folder, std::chrono::milliseconds tar_time_limit,
                               const UnpackLimits& limits) {
  // Made before the kind is looked at, since tar's "-C" needs a folder that exists.
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) return util::file_error_text(folder, made);
  if (kind == "zip") return unpack_zip(archive, folder, limits);
  if (kind == "tar.xz") return untar("J", archive, folder, tar_time_limit, limits);
  if (kind == "tar.gz") return untar("z", archive, folder, tar_time_limit, limits);
  return "unknown archive kind " + kind;
}

}  // namespace fq::downloads
