#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/page_call.hpp"

namespace fq::platform {

// Which window listens for which event: the bookkeeping behind the pages' "plugin:event|listen"
// and "plugin:event|unlisten", kept by every shell so that an event is sent only to the windows
// that asked for it. Safe to use from any thread.
class EventSubscriptions {
 public:
  // Runs one of the two operations for the calling window: "listen" ({"event"}) answers the new
  // subscription's id, unique in the program; "unlisten" ({"event", "id"}) answers null and ends
  // the subscription when the window holds that id for that event. None for any other command.
  // Throws ShellError "invalid args `KEY` for command `COMMAND`" for a missing argument.
  std::optional<nlohmann::json> run(const std::string& label, std::string_view command,
                                    const Payload& args);

  // A new document in the window, or the window gone: its subscriptions end with it.
  void drop_window(const std::string& label);

  bool listens(const std::string& label, std::string_view event) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::map<std::int64_t, std::string>, std::less<>> by_window_;
  std::int64_t next_id_ = 1;
};

}  // namespace fq::platform
