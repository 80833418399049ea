// Declaration and game services writes: a confirmed call brings the stored reads in step with the
// config, so the next "project.declarations" and "games.status" show the upload or the sync.
#include <string>
#include <vector>

#include "methods/counted.hpp"
#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

json plan_data(const json& diff, const std::vector<std::string>& blockers) {
  return {{"diff", diff}, {"blockers", blockers}};
}

// One store side of "games.status": its planned changes become the store's state.
EffectOutcome sync_game_side(const EffectInput& input, json& app, const char* side_name,
                             const char* item_flag) {
  // Works in two phases: it first collects blockers and planned lines from a copy of the side,
  // then writes the result back through status. The side's name doubles as the tag of the output
  // lines.
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  json* status = stored_read_data(app, "games.status");
  const json side = status == nullptr ? json() : object_member(*status, side_name);
  if (status == nullptr || side.empty()) {
    out.error = input.view.target.name + " has no " + side_name + " game services in its config";
    return out;
  }
  // A stored error blocks the call but does not end it here, so the plan still lists the changes
  // that wait behind it.
  if (const auto error = text_member(side, "error"); error && !error->empty()) {
    out.blockers.push_back(*error);
  }
  const std::string tag = side_name;
  if (tag == "play") {
    if (!object_member(*status, "playApiDisabled").empty()) {
      out.blockers.push_back("the Play Games Services API is off in the service account's project");
    }
    if (text_or_empty(side, "appId").empty()) {
      out.blockers.push_back("no Play Games project id: create the project in Play Console first");
    }
  }
  // Text entries become output lines, while the whole list goes into the diff.
  const json changes = array_member(side, "changes");
  for (const auto& change : changes) {
    if (change.is_string()) out.say(tag, change.get<std::string>());
  }
  if (changes.empty()) out.say(tag, "every leaderboard and achievement is in step");
  out.data = plan_data(changes, out.blockers);
  // A blocked confirmed call ends here like a plan, with its lines and blockers filled in and the
  // side unchanged.
  if (!input.apply || !out.blockers.empty()) return out;

  json& stored = (*status)[side_name];
  const json wanted = object_member(side, "config");
  for (const char* kind : {"leaderboards", "achievements"}) {
    // A kind the config does not have keeps its stored value.
    if (wanted.contains(kind)) stored[kind] = wanted[kind];
  }
  // With the list emptied, the next sync reports that everything is in step.
  stored["changes"] = json::array();
  if (status->contains("items") && (*status)["items"].is_array()) {
    for (auto& item : (*status)["items"]) {
      // An item whose flag for this store reads false is not on this side, so it gets no action.
      if (bool_member(item, item_flag) == false) continue;
      // This replaces the item's whole entry for the side, so the Apple one needs its "locales"
      // list put back afterwards.
      item[side_name] = {{"action", "keep"}, {"changed", json::array()}};
      if (tag == "apple") item[side_name]["locales"] = json::array();
    }
  }
  return out;
}

}  // namespace

EffectOutcome upload_data_safety(const EffectInput& input, json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  json* declarations = stored_read_data(app, "project.declarations");
  const json safety = declarations == nullptr ? json() : object_member(*declarations, "dataSafety");
  // Passing this check also means that declarations is not null, which the write at the end relies
  // on.
  if (safety.empty()) {
    out.error = input.view.target.name + " has no dataSafety answers in its config";
    return out;
  }
  // A missing row count is shown as 0 and does not stop the upload.
  const auto rows = integer_member(safety, "rows").value_or(0);
  out.say("play", "replace the Data safety form with " + counted(rows, "CSV row", "CSV rows"));
  out.data = plan_data(json::array({"Data safety: " + counted(rows, "row", "rows")}), {});
  if (!input.apply) return out;
  (*declarations)["dataSafety"]["uploaded"] = {{"at", util::utc_now_text()},
                                               {"changes", json::array()}};
  return out;
}

// The side is stored as "apple" but the items are flagged "ios", which is why the shared function
// takes two names.
EffectOutcome sync_game_center(const EffectInput& input, json& app) {
  return sync_game_side(input, app, "apple", "ios");
}

EffectOutcome sync_play_games(const EffectInput& input, json& app) {
  return sync_game_side(input, app, "play", "android");
}

}  // namespace fq::clisim
