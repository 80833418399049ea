/*
 * Splits a relative path into plain names and rebuilds it below a folder, so that the result
 * cannot climb out by its spelling. Joining looks at the text only; the plain file test also asks
 * the file system about each level, since a link on the way could still lead elsewhere.
 */
#include "downloads/manifest_path.hpp"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;

// The plain names of a relative path, or none when it is not one.
std::optional<std::vector<std::string>> plain_parts(std::string_view path) {
  if (path.empty()) return std::vector<std::string>{};
  if (path.front() == '/' || path.front() == '\\') return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The end itself is a valid start: after the last separator of "bin/" the part is empty, is
  // dropped, and the loop ends.
  while (start <= path.size()) {
    const std::size_t end = path.find_first_of("/\\", start);
    const std::string part(path.substr(start, end == std::string_view::npos ? end : end - start));
    const bool first = parts.empty() && start == 0;
    // A "." is refused only at the very start: "./a" fails, while "a/./b" gives "a" and "b".
    if (part == ".." || (part == "." && first)) return std::nullopt;
    // A drive prefix ("C:") makes the path absolute on the systems that know drives.
    if (first && part.size() >= 2 && part[1] == ':' &&
        std::isalpha(static_cast<unsigned char>(part[0]))) {
      return std::nullopt;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

util::OrError<fs::path> join_manifest_path(const fs::path& folder, std::string_view path) {
  const auto parts = plain_parts(path);
  if (!parts) return util::Failure{"unsafe path in the manifest: " + std::string(path)};
  fs::path joined = folder;
  for (const auto& part : *parts) joined /= part;
  return joined;
}

bool is_plain_file_below(const fs::path& folder, std::string_view path) {
  const auto parts = plain_parts(path);
  // An empty path joins to the folder itself but names no file, so it is false here.
  if (!parts || parts->empty()) return false;
  fs::path at = folder;
  std::error_code error;
  for (std::size_t i = 0; i < parts->size(); ++i) {
    at /= (*parts)[i];
    const auto status = fs::symlink_status(at, error);
    if (error) return false;
    const bool last = i + 1 == parts->size();
    if (last ? !fs::is_regular_file(status) : !fs::is_directory(status)) return false;
  }
  return true;
}

}  // namespace fq::downloads
