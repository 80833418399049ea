/*
 * Looks on the disk for the helpers installed below the data folder and turns those it finds into
 * environment pairs, judged anew at every call.
 */
#include "tool/tool_environment.hpp"

#include <system_error>

namespace fq::tool {

std::vector<std::pair<std::string, std::string>> tool_environment(
    const std::filesystem::path& data_dir) {
  std::vector<std::pair<std::string, std::string>> environment;
  if (data_dir.empty()) return environment;
  const std::filesystem::path tools = data_dir / "tools";
  // With an error code the checks answer false for a missing or unreadable path instead of
  // throwing.
  std::error_code error;
  if (const auto bin = tools / "bin"; std::filesystem::is_directory(bin, error)) {
    environment.emplace_back("FERROQUILL_TOOL_PATH", bin.string());
  }
  if (const auto chrome = tools / "chrome" / "chrome";
      std::filesystem::is_regular_file(chrome, error)) {
    environment.emplace_back("FERROQUILL_CHROME", chrome.string());
  }
  return environment;
}

}  // namespace fq::tool
