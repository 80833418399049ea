#pragma once

#include <nlohmann/json.hpp>

#include "methods/write_effects.hpp"
#include "store/app_view.hpp"

namespace fq::clisim {

// The app folder's files as edits saved through project.edit left them. The stand-in keeps
// saved edits in its own copy of the sample app ("folderEdits", per folder path), never in the
// folder on disk.

// The folder's config: the saved edits' copy when there is one, else the file's.
nlohmann::json edited_config(const AppView& view, const nlohmann::json& app);

// The screenshot captions (language to scene to "eyebrow", "title" lines, "sub"): the saved
// edits' copy when there is one, else the sample app's; empty when the app has none.
nlohmann::json edited_captions(const AppView& view, const nlohmann::json& app);

// The App Review contact of the private contact file, each field masked, or null.
nlohmann::json masked_contact(const AppView& view, const nlohmann::json& app);

// project.edit: plans the operations ("changes", "issues", "files", "errors") and, when
// applying, keeps the folder's new config and contact.
EffectOutcome edit_project(const EffectInput& input, nlohmann::json& app);

}  // namespace fq::clisim
