/*
 * Turns a call's params into the app the call works on. resolve_target takes either an app folder
 * or a store-only description, and both paths fill the store ids through read_store_ids. Those ids
 * then pick the matching sample app, so they have to be set before the lookup.
 */
#include "methods/target.hpp"

#include "methods/tool_run.hpp"
#include "rpc/json_access.hpp"
#include "rpc/rpc.hpp"

namespace fq::clisim {
namespace {

// A part counts as named when it is an object, even an empty one, so names_apple can be true while
// its ids are empty.
void read_store_ids(const json& description, Target& target) {
  const json* apple = member(description, "apple");
  const json* play = member(description, "play");
  target.names_apple = apple != nullptr && apple->is_object();
  target.names_play = play != nullptr && play->is_object();
  target.apple_app_id = text_or_empty(object_member(description, "apple"), "appId");
  target.bundle_id = text_or_empty(object_member(description, "apple"), "bundleId");
  target.package_name = text_or_empty(object_member(description, "play"), "packageName");
}

// An error in the configuration stops the call even when need_config is false; that flag decides
// just whether a folder without one is accepted.
Target folder_target(const std::string& path, bool need_config) {
  std::string config_error;
  auto folder = read_app_folder(path, config_error);
  if (!folder) throw ToolFailure("no app folder at " + path, 2);
  if (!config_error.empty()) throw ToolFailure(config_error, 2);
  if (need_config && !folder->configured()) {
    throw ToolFailure("no ferroquill.config.ts in " + path + " (run ferroquill init)", 2);
  }
  Target target;
  read_store_ids(folder->config, target);
  target.name = folder->app_name();
  // Moved last, because the ids and the name above are read from the folder.
  target.folder = std::move(folder);
  return target;
}

Target virtual_target(const json& description) {
  if (!description.is_object()) throw rpc::Error(rpc::kInvalidParams, "virtual must be an object");
  Target target;
  read_store_ids(description, target);
  if (!target.names_apple && !target.names_play) {
    throw rpc::Error(rpc::kInvalidParams, "virtual names neither an App Store nor a Play app");
  }
  target.virtual_app = description;
  // The name falls back to the bundle id, then to the package name, so a Play-only app without a
  // name goes by its package.
  target.name = text_member(description, "name")
                    .value_or(target.bundle_id.empty() ? target.package_name : target.bundle_id);
  return target;
}

}  // namespace

// "project" wins when both are given, and need_config has no effect on "virtual".
Target resolve_target(const nlohmann::json& params, const StoreApps& apps, bool need_config) {
  Target target;
  if (const json* project = member(params, "project")) {
    if (!project->is_string()) throw rpc::Error(rpc::kInvalidParams, "project must be a text");
    target = folder_target(project->get<std::string>(), need_config);
  } else if (const json* description = member(params, "virtual")) {
    target = virtual_target(*description);
  } else {
    throw rpc::Error(rpc::kInvalidParams, "this method needs \"project\" or \"virtual\"");
  }
  target.app = apps.find(target.apple_app_id, target.bundle_id, target.package_name);
  return target;
}

}  // namespace fq::clisim
