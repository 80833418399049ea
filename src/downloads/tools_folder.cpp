/*
 * Derives the installation paths by joining names; nothing here touches the disk. tools_bin_folder
 * and chrome_folder expect the result of tools_folder, not the data folder itself.
 */
#include "downloads/tools_folder.hpp"

#include <string>

#include "downloads/build_target.hpp"

namespace fq::downloads {

std::filesystem::path tools_folder(const std::filesystem::path& data_dir) {
  return data_dir / "tools";
}

std::filesystem::path tools_bin_folder(const std::filesystem::path& tools) {
  return tools / "bin";
}

std::filesystem::path chrome_folder(const std::filesystem::path& tools) {
  return tools / "chrome";
}

std::string executable_name(std::string_view program) {
  return std::string(program) + std::string(kExecutableSuffix);
}

std::filesystem::path chrome_executable(const std::filesystem::path& browser_folder) {
  return browser_folder / executable_name("chrome");
}

}  // namespace fq::downloads
