/*
 * Decides whether a window may call a command. A binary search finds the command's row, which
 * works only while the table stays sorted by command, and the row's patterns are then tried on the
 * label. An unknown command is refused.
 */
#include "config/permission_table.hpp"

#include <algorithm>

namespace fq::config {

bool label_matches(std::string_view pattern, std::string_view label) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == label;
  const std::string_view head = pattern.substr(0, star);
  if (!label.starts_with(head)) return false;
  const std::string_view rest = pattern.substr(star + 1);
  // Each position the star may stop at; patterns are short, labels shorter.
  for (std::size_t at = head.size(); at <= label.size(); ++at) {
    if (label_matches(rest, label.substr(at))) return true;
  }
  return false;
}

bool is_command_granted(std::string_view command, std::string_view label) {
  const auto grants = command_grants();
  const auto found = std::lower_bound(
      grants.begin(), grants.end(), command,
      [](const CommandGrant& grant, std::string_view name) { return grant.command < name; });
  if (found == grants.end() || found->command != command) return false;
  return std::any_of(found->windows.begin(), found->windows.end(),
                     [&](std::string_view pattern) { return label_matches(pattern, label); });
}

}  // namespace fq::config
