#include "util/paths.hpp"

#include "util/utf8.hpp"

namespace fq::util {

std::string replace_home_folder(std::string_view text, std::string_view home) {
  while (!home.empty() && (home.back() == '/' || home.back() == '\\')) home.remove_suffix(1);
  if (home.size() <= 1) return std::string(text);

  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(home); at != std::string_view::npos;
       at = text.find(home, at + 1)) {
    if (at < from) continue;
    const std::size_t end = at + home.size();
    const bool ends_component = end == text.size() || text[end] == '/' || text[end] == '\\';
    if (!ends_component) continue;
    out.append(text.substr(from, at - from));
    out += '~';
    from = end;
  }
  out.append(text.substr(from));
  return out;
}

std::string display_path(std::string_view path, const std::optional<std::string>& home) {
  return home ? replace_home_folder(path, *home) : std::string(path);
}

std::optional<std::string> path_to_text(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  return to_utf8_lossy(path->native());
}

}  // namespace fq::util
