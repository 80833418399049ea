#include "commands/tools/tools_info.hpp"

#include "downloads/build_target.hpp"
#include "downloads/tools_folder.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// A folder or a link to nothing under the program's name is no installed program.
bool is_installed(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The project page of Chrome for Testing, shown as the browser's source.
constexpr std::string_view kChromeSource = "https://googlechromelabs.github.io/chrome-for-testing/";

ordered_json ffmpeg_info(const downloads::Ffmpeg& ffmpeg, const fs::path& tools) {
  const auto target = ffmpeg.targets.find(std::string(downloads::kBuildTarget));
  // The manifest names the targets it serves; an entry without archives still names one.
  const bool available = target != ffmpeg.targets.end();
  ordered_json size;
  if (available) {
    std::uint64_t sum = 0;
    for (const auto& archive : target->second) sum += archive.size;
    size = sum;
  }
  const auto source = ffmpeg.sources.find(std::string(downloads::kOsKey));
  ordered_json info;
  info["tool"] = "ffmpeg";
  info["available"] = available;
  info["version"] = ffmpeg.version;
  info["size"] = size;
  info["license"] = ffmpeg.license;
  info["licenseUrl"] = ffmpeg.license_url;
  info["source"] = source == ffmpeg.sources.end() ? std::string() : source->second;
  info["installed"] =
      is_installed(downloads::tools_bin_folder(tools) / downloads::executable_name("ffmpeg"));
  info["folder"] = "tools/bin";
  return info;
}

ordered_json chrome_info(const downloads::Chrome& chrome, const fs::path& tools) {
  ordered_json info;
  info["tool"] = "chrome";
  info["available"] = downloads::chrome_platform_for_target(chrome).has_value();
  info["version"] = nullptr;
  info["size"] = nullptr;
  info["license"] = chrome.license;
  info["licenseUrl"] = chrome.license_url;
  info["source"] = kChromeSource;
  info["installed"] = is_installed(downloads::chrome_executable(downloads::chrome_folder(tools)));
  info["folder"] = "tools/chrome";
  return info;
}

}  // namespace

ordered_json tools_info(const downloads::Manifest& manifest, const fs::path& tools) {
  return ordered_json::array(
      {ffmpeg_info(manifest.ffmpeg, tools), chrome_info(manifest.chrome, tools)});
}

}  // namespace fq::commands
