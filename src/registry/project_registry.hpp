#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "state/saved_state.hpp"
#include "util/file_io.hpp"

namespace fq::registry {

// One app folder of the registry as the program holds it.
struct RegistryEntry {
  std::string id;  // 16 lower-case hex characters
  std::string path;
  std::string name;
  std::string added;  // time text; empty when the file has none

  bool operator==(const RegistryEntry&) const = default;
};

// What the registry lists. A file that cannot be read or parsed, or is not shaped as a registry,
// is told apart from a missing one and from one without a folder list: neither the saved app
// folders nor the file may be dropped on its account.
struct RegistryRead {
  enum class Status {
    missing,
    unreadable,
    no_folder_list,  // a registry without "projects" (store apps only, say): it names no folders
    read,
  };
  Status status = Status::missing;
  std::vector<RegistryEntry> entries;  // read: in file order
  // read: members of the folder list that name no folder (no object, no absolute path). The
  // list is then damaged, and a folder missing from it may still be the user's.
  std::size_t damaged = 0;
  std::string problem;  // unreadable: why, naming the file
};

// The app folders of the registry file. Entries without an absolute path are damage, counted and
// skipped; later entries naming a folder already listed (paths compared as same_folder_path)
// are skipped; an id that is not 16 lower-case
// hex characters or is taken by an earlier entry is replaced by `project_id_for_path`; a blank
// name by the last part of the path.
RegistryRead read_project_registry(const std::filesystem::path& path);

// Writes the entries as the registry: {"projects", "storeApps", "version": 1}. Of the old file
// only a non-empty "storeApps" list, the "ignored" marks of folders listed again (matched by
// path) and, after the entries, the damaged members of its folder list (as they were) are kept. An
// old file that exists but cannot be read or parsed is not replaced: the answer is then why.
// Creates the registry's folder when missing.
[[nodiscard]] util::ErrorText save_project_registry(const std::filesystem::path& path,
                                                    const std::vector<RegistryEntry>& entries);

// After the program's own folder changes: writes the saved folders, in saved order, followed by
// the registry's folders that share neither path nor id with one already listed and whose path
// is not among `removed_paths`. So folders the tool added stay, a moved folder is listed once,
// under its new path, and a removed one leaves the file. Failures, an unreadable registry
// included, go to the host log as warnings; nothing is reported to the caller. Callers hold the
// saved-state lock.
void update_project_registry(const std::filesystem::path& path,
                             const std::vector<state::Project>& projects,
                             const std::vector<std::string>& removed_paths);

}  // namespace fq::registry
