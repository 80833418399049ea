#include "util/paths.hpp"

#include "util/utf8.hpp"

namespace fq::util {

namespace {

// What may follow the home folder where it is a whole path part: the end of the text, a separator,
// or a character that closes the path in a message (a blank, a quote, punctuation, a bracket).
bool continues_folder_name(char next) {
  static constexpr std::string_view kPathEnds = "/\\ \t\n\r\"':,;)]}";
  return kPathEnds.find(next) == std::string_view::npos;
}

}  // namespace

std::string replace_home_folder(std::string_view text, std::string_view home) {
  while (!home.empty() && (home.back() == '/' || home.back() == '\\')) home.remove_suffix(1);
  if (home.size() <= 1) return std::string(text);

  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(home); at != std::string_view::npos;
       at = text.find(home, at + 1)) {
    if (at < from) continue;
    const std::size_t end = at + home.size();
    if (end < text.size() && continues_folder_name(text[end])) continue;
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

std::string same_folder_path(std::string_view path) {
  std::string normal;
  normal.reserve(path.size());
  if (path.starts_with('/')) normal += '/';
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    if (part.empty() || part == ".") continue;
    if (!normal.empty() && normal.back() != '/') normal += '/';
    normal += part;
  }
  return normal;
}

}  // namespace fq::util
