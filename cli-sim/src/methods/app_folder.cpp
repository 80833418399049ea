#include "methods/app_folder.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "rpc/json_access.hpp"

namespace fq::clisim {

std::string AppFolder::app_name() const {
  const auto name = text_member(object_member(config, "app"), "name");
  if (name && !name->empty()) return *name;
  const std::string folder = path.filename().string();
  return folder.empty() ? path.parent_path().filename().string() : folder;
}

std::optional<AppFolder> read_app_folder(const std::filesystem::path& path,
                                         std::string& config_error) {
  std::error_code error;
  if (!path.is_absolute() || !std::filesystem::is_directory(path, error)) return std::nullopt;
  AppFolder folder{path, {}, json::object()};
  for (const char* name : kConfigNames) {
    if (std::filesystem::is_regular_file(path / name, error)) folder.config_file = name;
  }
  if (folder.config_file == "ferroquill.config.json") {
    std::ifstream in(path / folder.config_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    json config = json::parse(text.str(), nullptr, false);
    if (config.is_object()) {
      folder.config = std::move(config);
    } else {
      config_error = "ferroquill.config.json in " + path.string() + " is not a JSON object";
    }
  }
  return folder;
}

}  // namespace fq::clisim
