/*
 * Builds what the main page shows of an app folder: its record, whether the folder exists, and the
 * tool version its "package.json" pins. project_view asks the shared memo for the pin and gives it
 * read_pin as the reader; read_pin reads the file up to a size limit and passes the text to
 * ferroquill_pin, which decides whether it is worth showing. write_project_view turns the result
 * into JSON.
 */
#include "state/project_view.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "config/app_identity.hpp"
#include "util/file_io.hpp"
#include "util/json_document.hpp"
#include "util/json_member.hpp"
#include "util/white_space.hpp"

namespace fq::state {
namespace {

// Far above any real "package.json"; the pin is only a hint, so a larger file shows none.
constexpr std::size_t kMaxManifestBytes = 4 * 1024 * 1024;
// Every folder of the list is read on each list: a few thousand folders are kept.
constexpr std::size_t kPackagesKept = 4096;

// The "ferroquill" text under "devDependencies", else under "dependencies".
std::optional<std::string> pinned_text(const nlohmann::json& document) {
  if (!document.is_object()) return std::nullopt;
  for (const char* list : {"devDependencies", "dependencies"}) {
    const auto dependencies = document.find(list);
    if (dependencies == document.end()) continue;
    // An entry that is not a text does not end the search: "dependencies" is still tried after
    // "devDependencies".
    if (const std::string* pin = util::text_member(*dependencies, "ferroquill")) return *pin;
  }
  return std::nullopt;
}

bool is_digits(std::string_view text) {
  // std::all_of is true for an empty range, so without the first test "1..2" would pass with an
  // empty middle number.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Three numbers joined by dots, optionally followed by a '-' suffix without further dots.
bool is_plain_version(std::string_view text) {
  if (std::count(text.begin(), text.end(), '.') != 2) return false;
  std::size_t start = 0;
  // For "1.2.3-rc" the pieces are "1", "2" and "3", the last ending at the '-', and the loop runs
  // out with "rc" unread. For "1.2.3" the third search finds no separator and returns from inside
  // the loop. "1.2.3-rc.1" has three dots and is refused above.
  for (int piece = 0; piece < 3; ++piece) {
    const std::size_t end = text.find_first_of(".-", start);
    // When `end` is npos, end - start is still longer than the rest, and substr cuts it to what is
    // left.
    if (!is_digits(text.substr(start, end - start))) return false;
    if (end == std::string_view::npos) return piece == 2;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> read_pin(const std::filesystem::path& package_json) {
  // A file that gives no bytes shows no pin, the same as one without the entry.
  const auto text = util::read_bounded_file(package_json, kMaxManifestBytes).bytes;
  return text ? ferroquill_pin(*text, config::kVersion) : std::nullopt;
}

}  // namespace

util::FileMemo<std::optional<std::string>>& package_pin_memo() {
  // One memo for the whole program, made on the first call; a memo local to project_view would
  // forget the pins between lists.
  static util::FileMemo<std::optional<std::string>> memo(kPackagesKept);
  return memo;
}

std::optional<std::string> ferroquill_pin(std::string_view package_json,
                                          std::string_view own_version) {
  const auto document = util::parse_json_document(package_json);
  if (!document) return std::nullopt;
  auto pin = pinned_text(document->value);
  if (!pin) return std::nullopt;
  std::string_view version = util::trim_white_space(*pin);
  // find_first_not_of gives npos when the text is empty or all signs, and remove_prefix must not
  // go past the end, hence the min. "^1.2.3" becomes "1.2.3"; ">=1.2.3" keeps its '>' and is then
  // refused as not plain.
  version.remove_prefix(std::min(version.find_first_not_of("^~=v"), version.size()));
  // The signs are already gone here, so "^1.2.3" also counts as the program's own version when
  // that is "1.2.3".
  if (!is_plain_version(version) || version == own_version) return std::nullopt;
  return pin;
}

ProjectView project_view(const Project& project) {
  ProjectView view{.project = project, .missing = false, .ferroquill_pin = std::nullopt};
  std::error_code error;
  const std::filesystem::path folder = project.path;
  // With an error code is_directory does not throw: a path that cannot be looked at gives false
  // and counts as missing.
  view.missing = !std::filesystem::is_directory(folder, error);
  view.ferroquill_pin = *package_pin_memo().get(folder / "package.json", read_pin);
  return view;
}

nlohmann::ordered_json write_project_view(const ProjectView& view) {
  const Project& project = view.project;
  const auto text_or_null = [](const std::optional<std::string>& text) {
    // A default ordered_json is null, so an absent value keeps its member in the answer, as null.
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
  };
  return {{"id", project.id},
          {"path", project.path},
          {"name", project.name},
          {"playAccount", text_or_null(project.play_account)},
          {"appleAccount", text_or_null(project.apple_account)},
          {"added", project.added},
          {"missing", view.missing},
          {"ferroquillPin", text_or_null(view.ferroquill_pin)}};
}

}  // namespace fq::state
