#pragma once

#include <filesystem>

#include "state/saved_state.hpp"

namespace fq::registry {

// The app folders of the command-line tool's registry become the saved ones: folders matched by
// path keep their saved record whole, new ones come in without accounts, and a folder gone from
// the registry leaves with its links, its whole-folder hide entry and its studio. Without a
// registry file, the file is written from the saved folders; a file that cannot be read
// changes nothing. Problems go to the host log. True when the saved folders changed.
bool sync_projects_from_registry(state::SavedState& saved,
                                 const std::filesystem::path& registry_path);

// The registry's hide marks of app folders and store apps replace the matching entries of the
// user's hide list. True when the list changed.
bool sync_ignored_from_registry(state::SavedState& saved,
                                const std::filesystem::path& registry_path);

}  // namespace fq::registry
