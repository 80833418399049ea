#include "update/release_manifest.hpp"

#include "update/release_date.hpp"
#include "update/version.hpp"

namespace fq::update {
namespace {

using util::Failure;

// Letters, digits, '.', '-' and '+': what Semantic Versioning writes versions with. Nothing
// that could make a folder name step elsewhere.
bool written_like_a_version(std::string_view text) {
  return !text.empty() && text.find_first_not_of(
                              "0123456789abcdefghijklmnopqrstuvwxyz"
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ.-+") == std::string_view::npos;
}

// Its texts are named as the server's manifest names them, but never with the words the
// updater's messages are chosen by.
util::OrError<std::optional<ReleasePackage>> read_package(const nlohmann::json& manifest) {
  const auto packages = manifest.find("platforms");
  if (packages == manifest.end()) return std::optional<ReleasePackage>();
  if (!packages->is_object())
    return Failure{"the release manifest's package list is not an object"};
  const auto entry = packages->find(kUpdatePlatform);
  if (entry == packages->end()) return std::optional<ReleasePackage>();
  if (!entry->is_object()) return Failure{"the release manifest's package entry is not an object"};
  const auto url = entry->find("url");
  if (url == entry->end() || !url->is_string()) {
    return Failure{"the release manifest's package entry has no url"};
  }
  // An unsigned package is refused as a signature failure: that is what it is to the user.
  const auto signature = entry->find("signature");
  if (signature == entry->end() || !signature->is_string()) {
    return Failure{"the release manifest's package entry has no signature"};
  }
  return std::optional<ReleasePackage>(
      ReleasePackage{url->get<std::string>(), signature->get<std::string>()});
}

}  // namespace

util::OrError<ReleaseManifest> read_release_manifest(const nlohmann::json& manifest) {
  if (!manifest.is_object()) return Failure{"the release manifest is not an object"};
  ReleaseManifest read;
  const auto version = manifest.find("version");
  if (version == manifest.end() || !version->is_string() ||
      !written_like_a_version(version->get_ref<const std::string&>()) ||
      !parse_version(version->get_ref<const std::string&>())) {
    return Failure{"the release manifest names no usable version"};
  }
  read.version = version->get<std::string>();
  if (const auto notes = manifest.find("notes"); notes != manifest.end() && !notes->is_null()) {
    if (!notes->is_string()) return Failure{"the release manifest's notes are not a text"};
    read.notes = notes->get<std::string>();
  }
  if (const auto date = manifest.find("pub_date"); date != manifest.end() && !date->is_null()) {
    const auto seconds = date->is_string()
                             ? unix_seconds_from_rfc3339(date->get_ref<const std::string&>())
                             : std::nullopt;
    if (!seconds) return Failure{"the release manifest's date is not an RFC 3339 date"};
    read.date = seconds;
  }
  auto package = read_package(manifest);
  if (!package.ok()) return Failure{package.error()};
  read.package = std::move(package.value());
  return read;
}

}  // namespace fq::update
