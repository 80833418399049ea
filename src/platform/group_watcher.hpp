#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "util/unique_fd.hpp"

namespace fq::platform {

// The program itself, started again with this as its one argument, is a group watcher.
inline constexpr std::string_view kGroupWatcherArgument = "--watch-process-group";

bool is_group_watcher_call(const std::vector<std::string>& args);

// What a group watcher does: it reads a process group's id from its standard input, then waits
// for that input's end. Unless the program said first that it no longer needs watching (one
// more byte), the end means the program is gone, however it ended, and the whole group is
// killed. Returns the watcher's exit code.
int run_group_watcher();

// A watcher, in a session of its own, that kills a child's whole process group when the program
// ends: the system's signal at a parent's death reaches only the child itself, not what it
// starts. The pipe to the watcher is held by the program alone, so its end is the program's.
class GroupWatcher {
 public:
  // Throws ShellError when the watcher cannot be started.
  GroupWatcher();
  GroupWatcher(const GroupWatcher&) = delete;
  GroupWatcher& operator=(const GroupWatcher&) = delete;
  // Tells the watcher to leave the group be, and collects it. Only while the group's leader is
  // not yet collected: its id cannot have been handed to another group meanwhile.
  ~GroupWatcher();

  // Where the group's leader writes its process id (a pid_t) before it runs anything of its
  // own, so that nothing it starts can escape the watch. Close-on-exec.
  int leader_end() const { return to_watcher_.get(); }

 private:
  util::UniqueFd to_watcher_;
  pid_t pid_ = -1;
};

}  // namespace fq::platform
