/*
 * Finds, verifies and installs a newer release. Building an updater decodes the key and fixes the
 * allowed hosts; a check then fetches the manifest, compares versions and verifies the signed
 * comment before it makes an offer. Installing takes such an offer, verifies the comment again,
 * downloads the package, verifies the file and only then unpacks it. The caller's install lock is
 * taken at the start of an install and leaves with its result.
 */
#include "update/updater.hpp"

#include "config/app_config.hpp"
#include "update/program_install.hpp"
#include "update/version.hpp"
#include "util/json_depth.hpp"
#include "util/os_error.hpp"

namespace fq::update {
namespace {

namespace fs = std::filesystem;
using util::Failure;

// A release manifest is a few kilobytes of notes and links.
constexpr std::size_t kMaxManifestBytes = 1 << 20;

constexpr std::string_view kUpdateHosts[] = {config::kUpdateHost};

// The package the manifest offers must be the version it names: the trusted comment is signed,
// so an older package with its own valid signature cannot be passed off as this release.
util::ErrorText check_signed_release(const MinisignKey& key, const MinisignSignature& signature,
                                     const std::string& version) {
  if (auto error = check_trusted_comment(key, signature)) return error;
  const std::string signed_as = signed_version(signature.trusted_comment);
  // The texts must be identical, not merely equal as versions. A trusted comment without a version
  // field gives an empty text, which matches no version that read_release_manifest accepts.
  if (signed_as != version) {
    return "the update's signature is for version \"" + signed_as + "\", not " + version;
  }
  return std::nullopt;
}

// A download folder of our own beside the versions, removed when the install ends.
class PackageFolder {
 public:
  explicit PackageFolder(fs::path folder) : folder_(std::move(folder)) {}
  ~PackageFolder() {
    // A destructor has no one to report a failure to; what stays behind is cleared by the next
    // download of the same version.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // A copy would remove the folder when it ends, while the other object still uses it.
  PackageFolder(const PackageFolder&) = delete;
  PackageFolder& operator=(const PackageFolder&) = delete;
  const fs::path& path() const { return folder_; }

 private:
  fs::path folder_;
};

}  // namespace

util::OrError<Updater> Updater::build(UpdaterSettings settings) {
  auto key = read_minisign_key(settings.public_key);
  if (!key.ok()) return Failure{key.error()};
  // Replaces whatever hosts the caller's client options named.
  settings.client.hosts = kUpdateHosts;
  return Updater(std::move(settings), key.value());
}

Updater::Updater(UpdaterSettings settings, MinisignKey key)
    : settings_(std::move(settings)), key_(key) {}

util::OrError<std::optional<OfferedUpdate>> Updater::check() const {
  // A copy, so that the manifest's time limit does not reach the package download, which uses
  // settings_.client as it is.
  auto options = settings_.client;
  options.time_limit = settings_.manifest_time_limit;
  auto client = downloads::DownloadClient::build(std::move(options));
  if (!client.ok()) return Failure{client.error()};
  const auto text = client.value().get_text(settings_.endpoint, kMaxManifestBytes);
  if (!text.ok()) return Failure{text.error()};
  const auto json = util::parse_json_or_discarded(text.value());
  if (json.is_discarded()) return Failure{"the release manifest is not JSON"};
  auto manifest = read_release_manifest(json);
  if (!manifest.ok()) return Failure{manifest.error()};
  ReleaseManifest& release = manifest.value();
  // Decided before the package is looked at: a release that is not newer gives none, even when it
  // has no package for this system.
  if (!newer_version_comparator(settings_.running_version, release.version)) {
    return std::optional<OfferedUpdate>();
  }
  if (!release.package) {
    // update_error_text picks its message by the word "platform" in this text.
    return Failure{"the latest release has no package for the platform " +
                   std::string(kUpdatePlatform)};
  }
  auto signature = read_minisign_signature(release.package->signature);
  if (!signature.ok()) return Failure{signature.error()};
  if (auto error = check_signed_release(key_, signature.value(), release.version)) {
    return Failure{*error};
  }
  return std::optional<OfferedUpdate>(OfferedUpdate{release.version, std::move(release.notes),
                                                    release.date, std::move(*release.package),
                                                    std::move(signature.value())});
}

util::ErrorText Updater::install_refusal() const {
  return update::install_refusal(settings_.install_root, settings_.running_program);
}

util::OrError<InstalledUpdate> Updater::download_and_install(const OfferedUpdate& update,
                                                             std::mutex& install_lock,
                                                             const Progress& progress) const {
  // Does not wait for the lock. It is declared before the download folder, so on a failure the
  // folder is removed first and the lock released after it.
  std::unique_lock hold(install_lock, std::try_to_lock);
  if (!hold.owns_lock()) return Failure{"another update is being installed"};
  // Also ensures that install_root has a value, which is dereferenced below.
  if (auto refusal = install_refusal()) return Failure{*refusal};
  // The offer comes from the caller, so its version is matched with the signed one again before it
  // names any folder.
  if (auto error = check_signed_release(key_, update.signature, update.version)) {
    return Failure{*error};
  }
  const fs::path root = *settings_.install_root;
  const PackageFolder download(root / (".download-" + update.version));
  std::error_code error;
  // An interrupted download of the same version may have left files here.
  fs::remove_all(download.path(), error);
  fs::create_directories(download.path(), error);
  if (error) return Failure{"the update could not be downloaded: " + util::os_error_text(error)};

  auto client = downloads::DownloadClient::build(settings_.client);
  if (!client.ok()) return Failure{client.error()};
  const fs::path package = download.path() / "package.tar.gz";
  const std::atomic<bool> never{false};
  const auto fetched = client.value().download_to_file(
      update.package.url, package, never,
      [&](std::uint64_t received, std::optional<std::uint64_t> total) {
        // Calling an empty std::function would throw, so progress is optional.
        if (progress) progress(received, total);
      });
  if (!fetched.ok()) return Failure{fetched.error()};
  // Must come before install_package, which unpacks the file without checking any signature.
  if (auto mismatch = check_file_signature(key_, update.signature, package)) {
    return Failure{*mismatch};
  }
  auto installed = install_package(root, update.version, package);
  if (!installed.ok()) return Failure{installed.error()};
  // Moving the lock out leaves `hold` empty, so returning does not release it: the install lock
  // stays taken for as long as the InstalledUpdate keeps it.
  return InstalledUpdate{std::move(installed.value()), std::move(hold)};
}

}  // namespace fq::update
