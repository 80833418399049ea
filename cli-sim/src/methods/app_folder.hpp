#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fq::clisim {

// The configuration file names, in the order the tool looks for them.
inline constexpr const char* kConfigNames[] = {"ferroquill.config.ts", "ferroquill.config.js",
                                               "ferroquill.config.json"};

// An app folder as the tool reads it. Only "ferroquill.config.json" can be read by the stand-in;
// a folder configured in TypeScript or JavaScript counts as configured with an empty config.
struct AppFolder {
  std::filesystem::path path;
  std::string config_file;  // the file found, empty when none
  nlohmann::json config;    // the parsed JSON config, an empty object otherwise

  bool configured() const { return !config_file.empty(); }
  // The config's "app.name", else the folder's own name.
  std::string app_name() const;
};

// The folder at an absolute path that is a directory, or nothing. A JSON config that does not
// parse to an object is reported in `config_error`.
std::optional<AppFolder> read_app_folder(const std::filesystem::path& path,
                                         std::string& config_error);

}  // namespace fq::clisim
