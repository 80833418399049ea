/*
 * Checks a studio's name and colour before they are saved, throwing a CommandError that tells the
 * user what is accepted.
 */
#include "commands/studios/studio_rules.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::commands {

namespace {

// Counted in Unicode scalars, not bytes: 48 letters "é" fit, though they take 96 bytes in UTF-8.
constexpr std::size_t kMaxStudioName = 48;

}  // namespace

// Returns the trimmed name, which is the one to store; a name of white space alone trims to
// nothing and is refused.
std::string check_studio_name(std::string_view name) {
  const std::string_view trimmed = util::trim_white_space(name);
  const bool fits = util::is_valid_utf8(trimmed) && !util::has_control_character(trimmed) &&
                    !trimmed.empty() && util::count_scalars(trimmed) <= kMaxStudioName;
  if (!fits) throw command_error("studio name: 1 to 48 characters");
  return std::string(trimmed);
}

void check_studio_color(std::string_view color) {
  // The match is exact, so another spelling of a listed colour is refused.
  if (std::find(kStudioColors.begin(), kStudioColors.end(), color) != kStudioColors.end()) return;
  std::string message = "colour: one of ";
  for (std::size_t i = 0; i < kStudioColors.size(); ++i) {
    if (i > 0) message += ", ";
    message += kStudioColors[i];
  }
  throw command_error(message);
}

}  // namespace fq::commands
