#include "methods/system_methods.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fq::clisim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kHomeToken = "{{home}}";

bool is_executable(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The program's own download: FFmpeg's programs in FERROQUILL_TOOL_PATH, Chrome at
// FERROQUILL_CHROME. It is real even though the rest of the machine is the sample's, so that an
// install or a removal from the program shows in the next answer.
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

// Sample paths under the user's folder are written "{{home}}/..." so that they look like this
// user's.
std::string in_home(std::string path) {
  const char* home = std::getenv("HOME");
  if (path.starts_with(kHomeToken)) path.replace(0, kHomeToken.size(), home != nullptr ? home : "");
  return path;
}

json text_or_null(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? *found : json(nullptr);
}

json tool_entry(const json& described) {
  json entry = {{"id", described.at("id")},
                {"name", described.at("name")},
                {"usedFor", described.at("usedFor")},
                {"found", false},
                {"status", "missing"},
                {"version", nullptr},
                {"required", described.value("required", json(nullptr))},
                {"path", ""},
                {"source", nullptr},
                {"install", described.at("install")}};
  if (const auto copy = app_copy(described.at("id").get<std::string>())) {
    // The program downloads a current build; the tool does not run it to ask.
    entry["found"] = true;
    entry["status"] = "ok";
    entry["path"] = copy->string();
    entry["source"] = "app";
    return entry;
  }
  const json& installed = described.value("onThisMachine", json(nullptr));
  if (installed.is_object()) {
    entry["found"] = true;
    entry["status"] = installed.value("status", "ok");
    entry["version"] = text_or_null(installed, "version");
    entry["path"] = in_home(installed.value("path", ""));
    entry["source"] = "path";
  }
  return entry;
}

json android_sdk(const json& sample) {
  json sdk = {{"path", in_home(sample.value("path", ""))},
              {"source", sample.value("source", "")},
              {"checked", json::array()}};
  for (const auto& place : sample.value("checked", json::array())) {
    if (place.is_string()) sdk["checked"].push_back(in_home(place.get<std::string>()));
  }
  return sdk;
}

}  // namespace

nlohmann::json system_tools(Call& call) {
  const json& sample = call.tool.store.local_tools();
  call.run.say("local", "looking for the local tools");
  json tools = json::array();
  for (const auto& described : sample.value("tools", json::array())) {
    tools.push_back(tool_entry(described));
  }
  call.run.put("tools", tools);
  const auto sdk = sample.find("androidSdk");
  if (sdk != sample.end() && sdk->is_object()) call.run.put("androidSdk", android_sdk(*sdk));
  return call.run.succeeded(nullptr);
}

nlohmann::json system_methods(Call& call) {
  call.run.put("methods", call.tool.catalog.described());
  return call.run.succeeded(nullptr);
}

}  // namespace fq::clisim
