#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fq::util {

// Replaces the home folder by "~" wherever it stands as a whole leading part of a path: the
// occurrence must end the text or be followed by a character that cannot continue a folder name
// in a message (a separator, a blank, a quote, ":", ",", ";" or a closing bracket), so
// "/home/al" leaves "/home/alice" alone. A home folder of one character or less is never replaced.
std::string replace_home_folder(std::string_view text, std::string_view home);

// A path as messages show it: the home folder written as "~".
std::string display_path(std::string_view path, const std::optional<std::string>& home);

// The path as one folder is named however it was written: empty parts ("//"), "." parts and a
// trailing separator left out. ".." stays: through a link it need not lead to the parent.
std::string same_folder_path(std::string_view path);

// A path as UTF-8 text, invalid bytes replaced by U+FFFD; none stays none.
std::optional<std::string> path_to_text(const std::optional<std::filesystem::path>& path);

}  // namespace fq::util
