#pragma once

#include <nlohmann/json.hpp>

#include "methods/folder_files.hpp"
#include "methods/write_effects.hpp"

namespace fq::clisim {

// The App Review contact of the private contact file, each field masked, or null.
nlohmann::json masked_contact(const FolderTexts& texts);

// project.edit: plans the operations ("changes", "issues", "files", "errors") and, when
// applying, writes the changed files into the app folder: its config, the two stores' listing
// files, the contact file and the captions file.
EffectOutcome edit_project(const EffectInput& input, nlohmann::json& app);

}  // namespace fq::clisim
