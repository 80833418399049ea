#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// "project.inspect" {"project"}: the app's "name" (the config's, else the folder's), its config
// file and the stores the config names.
nlohmann::json inspect_project(Call& call);

// "project.init" {"args": {"profile"}, "project", "dryRun", "confirmToken"}: starts an app
// folder from the templates. The only methods that write files, and never over existing ones.
nlohmann::json init_project(Call& call);

// "import.fastlane" {"args": {"profile"?}, "project", "dryRun", "confirmToken"}: writes the
// config and listing files from the folder's fastlane setup.
nlohmann::json import_fastlane(Call& call);

}  // namespace fq::clisim
