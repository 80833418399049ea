/*
 * Chooses what the process does by comparing its arguments with fixed texts, where the first match
 * in the order of the checks wins.
 */
#include "app/entry.hpp"

#include <algorithm>

#include "platform/group_watcher.hpp"

namespace fq::app {

EntryAction entry_action(const std::vector<std::string>& args) {
  if (args.size() > 1 && args[1] == "--version") return EntryAction::print_version;
  if (platform::is_group_watcher_call(args)) return EntryAction::watch_group;
  // The size check comes first because begin() + 1 is not valid on an empty list.
  if (args.size() > 1 && std::find(args.begin() + 1, args.end(), "--self-test") != args.end()) {
    return EntryAction::self_test;
  }
  return EntryAction::desktop;
}

bool has_hidden_flag(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--hidden") != args.end();
}

}  // namespace fq::app
