#pragma once

#include <span>
#include <string_view>

namespace fq::config {

// One command with the windows that may call it: glob patterns over window labels, where '*'
// stands for any run of characters ("menu-*").
struct CommandGrant {
  std::string_view command;
  std::span<const std::string_view> windows;
};

// The permission table built from capabilities/*.json, ordered by command name (byte order).
// Only our own pages ever qualify; which window a page is in is the shell's knowledge.
std::span<const CommandGrant> command_grants();

bool label_matches(std::string_view pattern, std::string_view label);

// True when the table grants the command to the window with this label.
bool is_command_granted(std::string_view command, std::string_view label);

}  // namespace fq::config
