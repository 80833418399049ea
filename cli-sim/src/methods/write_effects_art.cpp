// Art effects: pulling the live art into the folder, and the writes that change the renders
// folder, after which the next scan of the renders has a new stamp.
#include "methods/counted.hpp"
#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

// Sets the stamp only where the app has a stored "project.renders" read, because stored_read_data
// adds no member when it finds none.
void rescan(json& app) {
  if (json* renders = stored_read_data(app, "project.renders")) {
    (*renders)["generated"] = util::utc_now_text();
  }
}

}  // namespace

// Counts and marks in one pass, so a plan and a confirmed call report the same numbers. With two
// "missing" tiles and one "differs", the line says 2 to pull and 1 kept. A confirmed call turns
// the two into "same", so the next one counts 0 and 1. Tiles that differ are counted but never
// changed.
EffectOutcome pull_art(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  int missing = 0;
  int differs = 0;
  json* live = stored_read_data(app, "art.live");
  json* sets = live == nullptr ? nullptr : member(*live, "sets");
  if (sets != nullptr && sets->is_array()) {
    for (auto& set : *sets) {
      json* tiles = member(set, "tiles");
      if (tiles == nullptr || !tiles->is_array()) continue;
      for (auto& tile : *tiles) {
        const std::string state = text_or_empty(tile, "state");
        if (state == "missing") {
          ++missing;
          if (input.apply) tile["state"] = "same";
        } else if (state == "differs") {
          ++differs;
        }
      }
    }
  }
  out.say("store", counted(missing, "live image", "live images") + " to pull, " +
                       std::to_string(differs) + " of your own kept");
  out.data = {
      {"diff", json::array({"+ " + counted(missing, "image", "images") + " into store/renders"})},
      {"blockers", json::array()}};
  if (input.apply) {
    rescan(app);
    // The counts take the place of the plan's diff and blockers.
    out.data = {{"pulled", missing}, {"kept", differs}};
  }
  return out;
}

EffectOutcome change_renders(const EffectInput& input, nlohmann::json& app) {
  // Checked before recorded_effect, so that a replacement lacking either path is not recorded as a
  // confirmed call.
  if (input.declared.method == "art.replace" &&
      (text_or_empty(input.args, "from").empty() || text_or_empty(input.args, "to").empty())) {
    EffectOutcome out;
    out.error = "art.replace needs a file to copy (from) and the image to replace (to)";
    return out;
  }
  EffectOutcome out = recorded_effect(input, app);
  // app is null when the target matches no stored app, and then there is no read to stamp.
  if (input.apply && app.is_object()) rescan(app);
  return out;
}

}  // namespace fq::clisim
