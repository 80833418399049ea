#include "commands/core/export_save.hpp"

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "platform/user_dirs.hpp"
#include "util/file_io.hpp"
#include "util/os_error.hpp"
#include "util/paths.hpp"
#include "util/scalars.hpp"
#include "util/utf8.hpp"

namespace fq::commands {
namespace {

constexpr std::size_t kMaxNameChars = 120;
constexpr std::array<std::string_view, 4> kKinds = {"csv", "md", "json", "txt"};

const char* const kPersonalDataTitle = "Personal data";
const char* const kPersonalDataMessage =
    "This file contains personal data: reviewer names, review texts and where they wrote "
    "from.\n\nKeep it on this computer (for example in the app's .ferroquill folder, which git "
    "ignores). Do not put it into issues, docs, chats or commits.";
const char* const kPersonalDataOk = "Save on this computer";

bool is_safe_mark(char32_t c) {
  return c == ' ' || c == '(' || c == ')' || c == '-' || c == '.' || c == '_';
}

void trim_blanks(std::string& text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
}

// Through a temporary file and a rename, so a write that fails half-way leaves the file the user
// chose to replace as it was; a replaced file keeps its permissions, a new one gets the user's
// usual ones. The rename replaces whatever holds the name by then, so a link swapped in after
// the check below is replaced, never written through. A link or another user's file at the
// chosen name is refused: in a folder others can write to, either may be a trap.
util::ErrorText write_export(const std::filesystem::path& chosen, const std::string& content) {
  struct stat info {};
  mode_t mode = util::usual_file_mode();
  if (::lstat(chosen.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) return chosen.string() + " is a link, not a file";
    if (info.st_uid != ::geteuid()) return chosen.string() + " belongs to another user";
    mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return util::file_error_text(chosen, errno);
  }
  return util::write_file_atomic(chosen, content, mode);
}

}  // namespace

std::optional<std::string> export_file_name(std::string_view name, std::string_view kind) {
  if (std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end()) return std::nullopt;

  const std::string valid = util::to_utf8_lossy(name);
  std::string_view rest = util::first_scalars(valid, kMaxNameChars);
  std::string cleaned;
  while (!rest.empty()) {
    const auto [scalar, length] = util::next_scalar(rest);
    if (util::is_letter_or_digit(scalar) || is_safe_mark(scalar)) {
      cleaned.append(rest.substr(0, length));
    } else {
      cleaned += '-';
    }
    rest.remove_prefix(length);
  }

  // Mapping turned every other blank into '-', so ' ' is the only white space left.
  trim_blanks(cleaned);
  cleaned.erase(0, cleaned.find_first_not_of('.'));
  trim_blanks(cleaned);
  const std::string ending = "." + std::string(kind);
  if (cleaned.ends_with(ending)) cleaned.resize(cleaned.size() - ending.size());
  cleaned.erase(cleaned.find_last_not_of('.') + 1);
  if (cleaned.empty()) return std::nullopt;
  return cleaned + ending;
}

std::optional<std::string> export_save(AppState& state, const platform::Caller& caller,
                                       const std::string& name, const std::string& kind,
                                       const std::string& content, bool personal) {
  const auto file_name = export_file_name(name, kind);
  if (!file_name) throw command_error("export: unknown kind or empty name");
  if (content.size() > kMaxExportBytes) throw command_error("export: too big");

  if (personal &&
      !ask_confirm(state, kPersonalDataTitle, kPersonalDataMessage, kPersonalDataOk, caller)) {
    return std::nullopt;
  }

  platform::Shell& shell = *state.shell;
  const auto path = run_dialog(state, [&shell, parent = caller.label(), file_name = *file_name,
                                       kind, folder = platform::downloads_folder()] {
    return pick_export_path_blocking(shell, parent, file_name, kind, folder);
  });
  if (!path) return std::nullopt;

  const auto home = util::path_to_text(platform::home_folder());
  if (const auto error = write_export(*path, content)) {
    throw command_error("export: " + util::display_path(*error, home));
  }
  return util::display_path(*util::path_to_text(*path), home);
}

}  // namespace fq::commands
