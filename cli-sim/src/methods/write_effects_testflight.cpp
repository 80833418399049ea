#include <string>

#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"

namespace fq::clisim {

// The stored TestFlight answer is what the status read shows, so creating the groups the config
// names moves them from "missingGroups" into "groups" there. Existing groups are never touched.
EffectOutcome create_testflight_groups(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const json status =
      object_member(object_member(object_member(app, "reads"), "apple.testflight_status"), "data");
  const json missing = array_member(status, "missingGroups");
  json diff = json::array();
  for (const auto& name : missing) {
    if (!name.is_string()) continue;
    out.say("apple", "create the beta group " + name.get<std::string>());
    diff.push_back("+ " + name.get<std::string>());
  }
  if (diff.empty()) out.say("apple", "every group of apple.testflight.groups exists");
  out.data = {{"diff", diff}, {"blockers", json::array()}};
  if (!input.apply || diff.empty()) return out;
  json& stored = app["reads"]["apple.testflight_status"]["data"];
  std::size_t next = array_member(status, "groups").size();
  for (const auto& name : missing) {
    if (!name.is_string()) continue;
    stored["groups"].push_back({{"id", "g" + std::to_string(++next)},
                                {"name", name},
                                {"internal", false},
                                {"testers", 0},
                                {"builds", 0},
                                {"publicLink", false}});
  }
  stored["missingGroups"] = json::array();
  return out;
}

}  // namespace fq::clisim
