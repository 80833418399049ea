#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fq::downloads {

struct FileMap {
  std::string from;  // relative path inside the unpacked archive, "/" separated
  std::string to;    // file name in the tools' bin folder
};

struct Archive {
  std::string url;
  std::string sha256;
  std::uint64_t size = 0;
  std::string kind;  // "zip" or "tar.xz"
  std::vector<FileMap> files;
};

struct Ffmpeg {
  std::string version;
  std::string license;
  std::string license_url;
  std::map<std::string, std::string> sources;           // by operating-system key
  std::map<std::string, std::vector<Archive>> targets;  // by build target
};

struct Chrome {
  std::string endpoint;
  std::string channel;
  std::map<std::string, std::string> platforms;  // build target to browser platform name
  std::string mac_team_id;
  std::string windows_signer;
  std::string license;
  std::string license_url;
};

struct Manifest {
  std::string generated;
  Ffmpeg ffmpeg;
  Chrome chrome;
};

// "tools manifest: " and what was wrong with the text.
class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a manifest text strictly: every member is required ("missing field `name`"), none may be
// given twice ("duplicate field `name`"); unknown members are ignored. Throws ManifestError.
Manifest parse_tool_manifest(std::string_view text);

// The manifest built into the program, read afresh on every call. Throws ManifestError.
Manifest load_tool_manifest();

// The browser platform name of this build, when the manifest has one.
std::optional<std::string> chrome_platform_for_target(const Chrome& chrome);

}  // namespace fq::downloads
