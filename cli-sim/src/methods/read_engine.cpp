/*
 * Answers read methods from the data stored with each app. A read resolves the app, checks the
 * scope, applies the failure switch, picks the entry by method and arguments, says its lines,
 * masks what the caller cannot read and ends the run with the stored exit code. Masking works on a
 * copy, so the stored data stays whole for the next caller. The quota counter is the state that
 * reads change, and it is changed under the store's lock.
 */
#include "methods/read_engine.hpp"

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

// Missing members keep the defaults: an empty object, no lines and exit code 0. Lines that are not
// text are dropped.
StoredAnswer answer_from_entry(const json& entry) {
  StoredAnswer answer;
  if (const json* data = member(entry, "data")) answer.data = *data;
  for (const auto& line : array_member(entry, "lines")) {
    if (line.is_string()) answer.lines.push_back(line.get<std::string>());
  }
  answer.exit_code = static_cast<int>(integer_member(entry, "exitCode").value_or(0));
  return answer;
}

// Only text and whole numbers can pick an entry; the number 7 and the text "7" pick the same one.
std::string argument_key(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return compact(value);
  return {};
}

// "[apple] reading builds" -> ("apple", "reading builds").
std::pair<std::string, std::string> split_tag(const std::string& line) {
  if (line.starts_with('[')) {
    const std::size_t close = line.find("] ");
    if (close != std::string::npos) return {line.substr(1, close - 1), line.substr(close + 2)};
  }
  return {"tool", line};
}

void mask_side(json& data, const char* part, const char* store, const SideState& side) {
  if (side.readable()) return;
  if (data.contains(part)) {
    if (side.named) {
      data[part] = {{"error", side.problem}};
    } else {
      data.erase(part);
    }
  }
  // Second pass, over the top-level lists only. Entries of the other store, or without a "store",
  // keep their order; nested lists are not searched.
  for (auto& [key, value] : data.items()) {
    if (!value.is_array()) continue;
    json kept = json::array();
    for (auto& entry : value) {
      if (text_member(entry, "store") != store) {
        kept.push_back(std::move(entry));
      } else if (key == "stores" && side.named) {
        kept.push_back({{"store", store}, {"ok", false}, {"images", 0}, {"error", side.problem}});
      }
    }
    value = std::move(kept);
  }
}

// The read the test switches name fails as a store problem would, after its scope was checked.
void fail_on_purpose(const Call& call, const AppView& view) {
  const Switches& switches = call.tool.switches;
  if (switches.read_fail_method != call.declared.method || switches.read_fail_app != view.slug()) {
    return;
  }
  // Asked only once both method and app match, so other reads do not get this far.
  if (!failing_now(switches)) return;
  throw ToolFailure(call.declared.title + " of " + view.target.name +
                        " could not be read: the store did not answer (FERROQUILL_SIM_READ_FAIL)",
                    2);
}

}  // namespace

nlohmann::json entry_for_args(const nlohmann::json& entry, const nlohmann::json& args) {
  if (!entry.is_object() || !entry.contains("byArg")) return entry;
  // The named arguments share one table of values. With "byArg" ["sku", "region"], a sku without
  // an entry lets the region try next.
  const json values = object_member(entry, "values");
  for (const auto& name : array_member(entry, "byArg")) {
    if (!name.is_string()) continue;
    const json* value = member(args, name.get<std::string>());
    if (value == nullptr) continue;
    const json* chosen = member(values, argument_key(*value));
    if (chosen != nullptr) return *chosen;
  }
  return object_member(entry, "default");
}

StoredAnswer stored_answer(const nlohmann::json& app, const std::string& method,
                           const nlohmann::json& args) {
  return answer_from_entry(
      entry_for_args(object_member(object_member(app, "reads"), method), args));
}

void say_lines(Call& call, const AppView& view, const std::vector<std::string>& lines) {
  if (lines.empty()) {
    call.run.say(line_tag(call.declared), call.declared.title + ": " + view.target.name);
    return;
  }
  for (const auto& line : lines) {
    const auto [tag, text] = split_tag(line);
    call.run.say(tag, text);
  }
}

void mask_store_parts(nlohmann::json& data, const AppView& view) {
  if (!data.is_object()) return;
  mask_side(data, "apple", "apple", view.apple);
  mask_side(data, "play", "play", view.play);
}

void add_apple_quota(Call& call, const AppView& view) {
  if (!call.declared.network || !view.apple.readable()) return;
  std::int64_t remaining = 0;
  {
    auto apps = call.tool.store.apps().lock();
    // Stops at 0: from 1 the run reports 0 remaining and "throttled" true, and later runs report
    // the same. The block releases the lock before the run is written.
    if (apps->apple_quota_remaining > 0) --apps->apple_quota_remaining;
    remaining = apps->apple_quota_remaining;
  }
  call.run.put("quota", {{"store", "apple"},
                         {"limit", 3600},
                         {"remaining", remaining},
                         {"throttled", remaining == 0}});
}

nlohmann::json stored_read(Call& call) {
  const AppView view = view_app(call);
  require_scope(view, call.declared);
  fail_on_purpose(call, view);
  StoredAnswer answer =
      stored_answer(view.app, call.declared.method, object_member(call.params(), "args"));
  say_lines(call, view, answer.lines);
  if (call.declared.scope == Scope::stores) mask_store_parts(answer.data, view);
  add_apple_quota(call, view);
  return call.run.succeeded(std::move(answer.data), answer.exit_code);
}

nlohmann::json stored_read_beside(Call& call) {
  json result = stored_read(call);
  // Copied first, because the loop adds members to the object that holds the data.
  const json data = object_member(result, "data");
  for (const auto& [key, value] : data.items()) {
    if (!result.contains(key)) result[key] = value;
  }
  return result;
}

}  // namespace fq::clisim
