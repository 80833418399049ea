#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "util/or_error.hpp"

namespace fq::update {

// This build's key among a release's packages.
inline constexpr std::string_view kUpdatePlatform = "linux-x86_64";

// A release's package for one system: where it is and its minisign signature (Base64 of the
// signature file).
struct ReleasePackage {
  std::string url;
  std::string signature;
};

// What the update server says about its latest release on a channel:
// {"version", "notes"?, "pub_date"?, "platforms": {"linux-x86_64": {"url", "signature"}, ...}}.
struct ReleaseManifest {
  std::string version;
  std::optional<std::string> notes;
  std::optional<std::int64_t> date;       // Unix seconds, UTC
  std::optional<ReleasePackage> package;  // this system's, when the release has one
};

// Reads the manifest strictly. The version must parse and consist of the characters versions
// are written with, since it names the folder the release is installed into.
util::OrError<ReleaseManifest> read_release_manifest(const nlohmann::json& manifest);

}  // namespace fq::update
