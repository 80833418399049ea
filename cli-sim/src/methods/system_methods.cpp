#include "methods/system_methods.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq::clisim {
namespace {

namespace fs = std::filesystem;

struct ToolDescription {
  const char* id;
  const char* name;
  const char* used_for;
  std::vector<const char*> programs;  // names looked up on PATH
  const char* install_kind;           // "download" (the program offers it) or "link"
  const char* install_url;
};

bool is_executable(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<fs::path> on_path(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    const fs::path candidate = fs::path(folder) / program;
    if (is_executable(candidate)) return candidate;
  }
  return std::nullopt;
}

// The program's own download: FFmpeg's programs in FERROQUILL_TOOL_PATH, Chrome at
// FERROQUILL_CHROME.
std::optional<fs::path> app_copy(std::string_view id) {
  if (id == "chrome") {
    const char* chrome = std::getenv("FERROQUILL_CHROME");
    if (chrome != nullptr && is_executable(chrome)) return fs::path(chrome);
    return std::nullopt;
  }
  const char* folder = std::getenv("FERROQUILL_TOOL_PATH");
  if (folder == nullptr || (id != "ffmpeg" && id != "ffprobe")) return std::nullopt;
  const fs::path program = fs::path(folder) / id;
  if (is_executable(program)) return program;
  return std::nullopt;
}

nlohmann::json tool_entry(const ToolDescription& tool) {
  nlohmann::json entry = {{"id", tool.id},
                          {"name", tool.name},
                          {"usedFor", tool.used_for},
                          {"found", false},
                          {"version", nullptr},
                          {"required", nullptr},
                          {"path", ""},
                          {"source", nullptr},
                          {"install", {{"kind", tool.install_kind}, {"url", tool.install_url}}}};
  if (const auto copy = app_copy(tool.id)) {
    entry["found"] = true;
    entry["path"] = copy->string();
    entry["source"] = "app";
    return entry;
  }
  for (const char* program : tool.programs) {
    if (const auto found = on_path(program)) {
      entry["found"] = true;
      entry["path"] = found->string();
      entry["source"] = "path";
      break;
    }
  }
  return entry;
}

nlohmann::json android_sdk() {
  std::vector<std::string> checked;
  for (const char* variable : {"ANDROID_HOME", "ANDROID_SDK_ROOT"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    checked.push_back(std::string("$") + variable);
    std::error_code error;
    if (fs::is_directory(value, error)) {
      return {{"path", value}, {"source", variable}, {"checked", checked}};
    }
  }
  if (const char* home = std::getenv("HOME")) {
    const fs::path guess = fs::path(home) / "Android" / "Sdk";
    checked.push_back(guess.string());
    std::error_code error;
    if (fs::is_directory(guess, error)) {
      return {{"path", guess.string()}, {"source", "default folder"}, {"checked", checked}};
    }
  }
  return {{"path", ""}, {"source", ""}, {"checked", checked}};
}

}  // namespace

nlohmann::json system_tools(Call& call) {
  static const std::vector<ToolDescription> kTools = {
      {"ffmpeg",
       "ffmpeg",
       "App previews, screenshot frames and icons",
       {"ffmpeg"},
       "download",
       "https://ffmpeg.org/download.html"},
      {"ffprobe",
       "ffprobe",
       "Checks the sizes and lengths of previews",
       {"ffprobe"},
       "download",
       "https://ffmpeg.org/download.html"},
      {"chrome",
       "Chrome for Testing",
       "Renders screenshots and fills console forms",
       {"google-chrome", "chromium", "chromium-browser", "chrome"},
       "download",
       "https://googlechromelabs.github.io/chrome-for-testing/"},
      {"git",
       "git",
       "Listing changes next to the store analytics, AI fixes",
       {"git"},
       "link",
       "https://git-scm.com/downloads"},
      {"adb",
       "adb",
       "Captures screens of Android devices",
       {"adb"},
       "link",
       "https://developer.android.com/tools/releases/platform-tools"},
      {"xcode",
       "Xcode",
       "iOS builds and simulator captures (macOS only)",
       {"xcodebuild"},
       "link",
       "https://developer.apple.com/xcode/"},
  };
  call.run.say("local", "looking for the local tools");
  nlohmann::json tools = nlohmann::json::array();
  for (const auto& tool : kTools) tools.push_back(tool_entry(tool));
  call.run.put("tools", tools);
  call.run.put("androidSdk", android_sdk());
  return call.run.succeeded(nullptr);
}

nlohmann::json system_methods(Call& call) {
  call.run.put("methods", call.tool.catalog.described());
  return call.run.succeeded(nullptr);
}

}  // namespace fq::clisim
