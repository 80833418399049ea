#include "commands/folders/project_reveal.hpp"

#include <system_error>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/folders/project_lookup.hpp"
#include "platform/caller.hpp"
#include "util/os_error.hpp"
#include "util/utf8.hpp"

namespace fq::commands {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxRelBytes = 400;
constexpr std::size_t kMaxGalleryNameBytes = 80;
constexpr const char* kOutside = "not a path inside the app folder";

// "C:" and the like: a drive to Windows, so never a name of a folder shared with it.
bool is_drive(std::string_view part) {
  return part.size() == 2 && part[1] == ':' &&
         ((part[0] >= 'a' && part[0] <= 'z') || (part[0] >= 'A' && part[0] <= 'Z'));
}

// The target's parts below the folder, both resolved; none when it lies outside.
std::optional<std::vector<std::string>> parts_below(const fs::path& folder,
                                                    const fs::path& target) {
  auto inner = target.begin();
  for (const auto& part : folder) {
    if (part.empty()) continue;  // the final empty part of a folder written with a trailing '/'
    if (inner == target.end() || *inner != part) return std::nullopt;
    ++inner;
  }
  std::vector<std::string> parts;
  for (; inner != target.end(); ++inner) {
    if (!inner->empty()) parts.push_back(inner->string());
  }
  return parts;
}

template <class Action>
void run_opener(Action action) {
  try {
    action();
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
}

}  // namespace

std::optional<std::vector<std::string>> plain_relative_parts(std::string_view rel) {
  if (rel.size() > kMaxRelBytes || util::has_control_character(rel) ||
      rel.find('\\') != std::string_view::npos) {
    return std::nullopt;
  }
  const fs::path path{std::string(rel)};
  if (path.has_root_path()) return std::nullopt;
  std::vector<std::string> parts;
  bool first = true;
  for (const auto& element : path) {
    const std::string part = element.string();
    if (part == ".." || (first && (part == "." || is_drive(part)))) return std::nullopt;
    first = false;
    if (!part.empty() && part != ".") parts.push_back(part);
  }
  return parts;
}

bool is_openable_path(const std::vector<std::string>& rel_parts, bool is_folder) {
  if (is_folder) return true;
  if (!rel_parts.empty() && rel_parts.back() == "index.html") return true;
  if (rel_parts.size() != 3 || rel_parts[0] != ".ferroquill" || rel_parts[1] != "reports") {
    return false;
  }
  const std::string& name = rel_parts[2];
  return name.starts_with("readiness-") && name.ends_with(".html") &&
         name.size() <= kMaxGalleryNameBytes;
}

void reveal_in_project(AppState& state, const std::string& project_id,
                       const std::optional<std::string>& rel, bool open) {
  const fs::path folder = project_path(state, project_id);
  const std::string rel_text = rel.value_or("");
  const auto rel_parts = plain_relative_parts(rel_text);
  if (!rel_parts) throw command_error(kOutside);

  std::error_code error;
  const fs::path target = fs::canonical(rel_text.empty() ? folder : folder / rel_text, error);
  if (error) throw command_error(rel_text + ": not there yet");
  const fs::path resolved_folder = fs::canonical(folder, error);
  if (error) throw command_error(util::os_error_text(error));
  const auto resolved_parts = parts_below(resolved_folder, target);
  if (!resolved_parts) throw command_error(kOutside);

  if (!open) {
    run_opener([&] { state.shell->reveal_path(target); });
    return;
  }
  const bool is_folder = fs::is_directory(target, error);
  // Both the name asked for and what it leads to must be openable: a link named index.html
  // must not start a program that lies elsewhere in the folder.
  if (!is_openable_path(*rel_parts, is_folder) || !is_openable_path(*resolved_parts, is_folder)) {
    throw command_error("only folders and the gallery page open from here");
  }
  run_opener([&] { state.shell->open_path(target); });
}

}  // namespace fq::commands
