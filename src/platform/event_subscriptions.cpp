/*
 * Answers the pages' listen and unlisten calls and tells which windows want an event.
 * Subscriptions are stored per window label as id to event name, under one mutex. Arguments are
 * checked before the lock is taken, so a refused call changes nothing and uses up no id.
 */
#include "platform/event_subscriptions.hpp"

#include <algorithm>

#include "platform/shell.hpp"
#include "util/json_member.hpp"

namespace fq::platform {
namespace {

const std::string* text_member(const Payload& args, const char* name) {
  const auto* json = std::get_if<nlohmann::json>(&args);
  return json ? util::text_member(*json, name) : nullptr;
}

// None for arguments that are not a JSON object, a missing member or a number that is not an
// integer: 3 passes, 3.0 and "3" do not.
std::optional<std::int64_t> integer_member(const Payload& args, const char* name) {
  const auto* json = std::get_if<nlohmann::json>(&args);
  if (!json || !json->is_object()) return std::nullopt;
  const auto found = json->find(name);
  if (found == json->end() || !found->is_number_integer()) return std::nullopt;
  return found->get<std::int64_t>();
}

[[noreturn]] void bad_args(std::string_view command, const char* key) {
  throw ShellError("invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                   "`");
}

}  // namespace

std::optional<nlohmann::json> EventSubscriptions::run(const std::string& label,
                                                      std::string_view command,
                                                      const Payload& args) {
  if (command == "plugin:event|listen") {
    const std::string* event = text_member(args, "event");
    if (!event) bad_args(command, "event");
    const std::scoped_lock lock(mutex_);
    // One counter serves all windows, and ids are not reused after an unlisten. If a window
    // listens twice for the same event it gets, say, 1 and 2; ending 1 leaves 2, and listens()
    // stays true.
    const std::int64_t id = next_id_++;
    by_window_[label].emplace(id, *event);
    return id;
  }
  if (command == "plugin:event|unlisten") {
    const std::string* event = text_member(args, "event");
    if (!event) bad_args(command, "event");
    const auto id = integer_member(args, "id");
    if (!id) bad_args(command, "id");
    const std::scoped_lock lock(mutex_);
    const auto window = by_window_.find(label);
    // nullptr becomes a JSON null inside the optional, which means the command was handled;
    // nullopt below means it was not one of ours. An unknown window or id gets the same null, so
    // unlistening twice is harmless.
    if (window == by_window_.end()) return nullptr;
    const auto found = window->second.find(*id);
    // The event must match too: an id given with another event's name ends nothing.
    if (found != window->second.end() && found->second == *event) window->second.erase(found);
    return nullptr;
  }
  return std::nullopt;
}

void EventSubscriptions::drop_window(const std::string& label) {
  const std::scoped_lock lock(mutex_);
  // next_id_ keeps counting, so a late unlisten from the old document cannot hit a subscription of
  // the new one.
  by_window_.erase(label);
}

bool EventSubscriptions::listens(const std::string& label, std::string_view event) const {
  const std::scoped_lock lock(mutex_);
  const auto window = by_window_.find(label);
  if (window == by_window_.end()) return false;
  return std::any_of(window->second.begin(), window->second.end(),
                     [&](const auto& entry) { return entry.second == event; });
}

}  // namespace fq::platform
