#include "update/program_install.hpp"

#include <unistd.h>

#include "config/app_identity.hpp"
#include "downloads/unpack_archive.hpp"
#include "util/os_error.hpp"

namespace fq::update {
namespace {

namespace fs = std::filesystem;
using util::Failure;

// Messages name no paths: a folder name holding "signature", "404" or "platform" would make
// the user's message say something else.
std::string failed(std::string_view doing, const std::error_code& error) {
  return "the update could not be installed: " + std::string(doing) + ": " +
         util::os_error_text(error);
}

fs::path program_file(const fs::path& folder) {
  return folder / std::string(config::kExecutableName);
}

bool is_program(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(file, error)) && ::access(file.c_str(), X_OK) == 0;
}

// Points "current" at the version folder: the new link is made beside it and renamed over it,
// so a start at any moment finds the old version or the new one.
util::ErrorText switch_current(const fs::path& root, const std::string& version) {
  const fs::path next = root / (std::string(kCurrentLink) + ".next");
  std::error_code error;
  fs::remove(next, error);
  fs::create_directory_symlink(version, next, error);
  if (error) return failed("linking the new version", error);
  fs::rename(next, root / kCurrentLink, error);
  if (error) {
    fs::remove(next, error);
    return failed("switching to the new version", error);
  }
  return std::nullopt;
}

}  // namespace

fs::path install_root(const fs::path& data_dir) {
  return data_dir / "program";
}

util::ErrorText install_refusal(const std::optional<fs::path>& root,
                                const std::optional<fs::path>& running) {
  const std::string refusal = std::string(config::kProductName) +
                              " was not started from its install folder, so it cannot update "
                              "itself: install a release to update it";
  if (!root || !running) return refusal;
  std::error_code error;
  const fs::path real_root = fs::canonical(*root, error);
  if (error) return refusal;
  const fs::path real_program = fs::canonical(*running, error);
  if (error) return refusal;
  const fs::path folder = real_program.parent_path();
  if (folder.parent_path() != real_root || folder.filename().string().ends_with(".partial") ||
      real_program.filename() != config::kExecutableName) {
    return refusal;
  }
  return std::nullopt;
}

util::OrError<fs::path> install_package(const fs::path& root, const std::string& version,
                                        const fs::path& package) {
  const fs::path partial = root / (version + ".partial");
  const fs::path target = root / version;
  std::error_code error;
  fs::remove_all(partial, error);
  if (error) return Failure{failed("clearing an earlier attempt", error)};
  if (auto unpacked = downloads::unpack_archive(package, "tar.gz", partial)) {
    fs::remove_all(partial, error);
    return Failure{"the update could not be unpacked: " + *unpacked};
  }
  if (!is_program(program_file(partial))) {
    fs::remove_all(partial, error);
    return Failure{"the update package holds no " + std::string(config::kExecutableName)};
  }
  // A folder of this version can only be what an earlier, interrupted install left: the
  // version that runs is older than the one offered.
  fs::remove_all(target, error);
  if (!error) fs::rename(partial, target, error);
  if (error) {
    const auto text = failed("moving the new version into place", error);
    fs::remove_all(partial, error);
    return Failure{text};
  }
  if (auto switched = switch_current(root, version)) return Failure{*switched};
  return program_file(root / kCurrentLink);
}

}  // namespace fq::update
