#pragma once

#include <string>
#include <vector>

namespace fq::app {

enum class EntryAction { print_version, self_test, watch_group, desktop };

// What a command line asks for (args with the program path first): "--version" counts only as
// the first argument, "--self-test" anywhere after the program path, everything else starts
// the desktop program. The program starts itself as a watcher of its children's groups.
EntryAction entry_action(const std::vector<std::string>& args);

// True when any argument, the program path included, is exactly "--hidden".
bool has_hidden_flag(const std::vector<std::string>& args);

}  // namespace fq::app
