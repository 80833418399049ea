#include "registry/project_registry.hpp"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "logs/host_log.hpp"
#include "registry/project_id.hpp"
#include "registry/registry_document.hpp"
#include "registry/store_target.hpp"
#include "state/shared_folders.hpp"
#include "state/state_reading.hpp"
#include "util/json_member.hpp"
#include "util/paths.hpp"
#include "util/white_space.hpp"

namespace fq::registry {
namespace {

using Json = nlohmann::json;

constexpr int kRegistryFormat = 1;

// The member's text, or empty when it is missing or no text.
std::string text_member(const Json& object, const char* name) {
  const std::string* text = util::text_member(object, name);
  return text ? *text : std::string();
}

// The registry may be written on another system or by hand: only a path from the root names one
// folder whatever the working folder is.
bool is_absolute_path(std::string_view path) {
  return path.starts_with('/');
}

// The folder a member of the folder list names; none for damage.
std::optional<std::string> folder_path(const Json& element) {
  if (!element.is_object()) return std::nullopt;
  std::string path = text_member(element, "path");
  if (!is_absolute_path(path)) return std::nullopt;
  return path;
}

struct FolderList {
  std::vector<RegistryEntry> entries;
  std::size_t damaged = 0;
};

FolderList entries_of(const Json& document) {
  FolderList list;
  std::vector<RegistryEntry>& entries = list.entries;
  const Json* projects = util::array_member(document, "projects");
  if (!projects) return list;
  // Views of the entries' own texts, which stay put: the list never grows past this.
  entries.reserve(projects->size());
  std::unordered_set<std::string> folders;
  std::unordered_set<std::string_view> ids;
  for (const Json& element : *projects) {
    std::optional<std::string> folder = folder_path(element);
    if (!folder) {
      ++list.damaged;
      continue;
    }
    std::string path = std::move(*folder);
    if (!folders.insert(util::same_folder_path(path)).second) continue;

    std::string id = text_member(element, "id");
    if (!is_local_id(id) || ids.contains(id)) id = project_id_for_path(path);
    std::string name = text_member(element, "name");
    if (util::is_blank(name)) name = state::name_from_path(path);
    std::string added = text_member(element, "added");
    // The id set looks at the entries' own strings, which the reserved list never moves.
    const RegistryEntry& entry = entries.emplace_back(
        RegistryEntry{std::move(id), std::move(path), std::move(name), std::move(added)});
    ids.insert(entry.id);
  }
  return list;
}

// The "ignored" marks the old file holds for the folder at `path`: those of the first folder
// object naming that folder, when it has any.
const Json* old_ignored_marks(const Json& old_document, const std::string& path) {
  const Json* projects = util::array_member(old_document, "projects");
  if (!projects) return nullptr;
  const std::string folder = util::same_folder_path(path);
  for (const Json& element : *projects) {
    if (!element.is_object()) continue;
    const std::string* element_path = util::text_member(element, "path");
    if (!element_path || util::same_folder_path(*element_path) != folder) continue;
    const auto marks = element.find("ignored");
    return marks != element.end() ? &*marks : nullptr;
  }
  return nullptr;
}

util::ErrorText save_over(const std::filesystem::path& path, const RegistryDocument& old,
                          const std::vector<RegistryEntry>& entries) {
  if (path.empty()) return std::string(state::kNoRegistry);
  if (old.status == RegistryDocument::Status::unreadable) return old.problem;
  if (path.has_parent_path()) {
    if (auto error = util::ensure_private_dir(path.parent_path())) return error;
  }
  Json projects = Json::array();
  for (const RegistryEntry& entry : entries) {
    Json folder = {
        {"added", entry.added}, {"id", entry.id}, {"name", entry.name}, {"path", entry.path}};
    if (const Json* marks = old_ignored_marks(old.value, entry.path)) folder["ignored"] = *marks;
    projects.push_back(std::move(folder));
  }
  // Damage is the user's to mend: what they wrote there stays.
  if (const Json* old_projects = util::array_member(old.value, "projects")) {
    for (const Json& element : *old_projects) {
      if (!folder_path(element)) projects.push_back(element);
    }
  }
  Json document = {{"projects", std::move(projects)}, {"version", kRegistryFormat}};
  const Json* store_apps = util::array_member(old.value, "storeApps");
  if (store_apps && !store_apps->empty()) document["storeApps"] = *store_apps;
  return write_registry_document(path, document);
}

void warn_not_written(const std::string& problem) {
  logs::host_log("warn", "app folder list not written: " + problem);
}

}  // namespace

RegistryRead read_project_registry(const std::filesystem::path& path) {
  const auto document = load_registry_document(path);
  switch (document->status) {
    case RegistryDocument::Status::missing:
      return {};
    case RegistryDocument::Status::unreadable:
      return {RegistryRead::Status::unreadable, {}, 0, document->problem};
    case RegistryDocument::Status::parsed:
      break;
  }
  if (!util::array_member(document->value, "projects"))
    return {RegistryRead::Status::no_folder_list, {}, 0, {}};
  FolderList list = entries_of(document->value);
  return {RegistryRead::Status::read, std::move(list.entries), list.damaged, {}};
}

util::ErrorText save_project_registry(const std::filesystem::path& path,
                                      const std::vector<RegistryEntry>& entries) {
  return save_over(path, *load_registry_document(path), entries);
}

void update_project_registry(const std::filesystem::path& path,
                             const std::vector<state::Project>& projects,
                             const std::vector<std::string>& removed_paths) {
  std::vector<RegistryEntry> entries;
  entries.reserve(projects.size());
  for (const state::Project& project : projects) {
    entries.push_back({project.id, project.path, project.name, project.added});
  }
  const auto old = load_registry_document(path);
  // The tool's folders are only in that file: writing ours over it would lose them.
  if (old->status == RegistryDocument::Status::unreadable) {
    warn_not_written(old->problem);
    return;
  }

  std::vector<RegistryEntry> theirs = std::move(entries_of(old->value).entries);
  entries.reserve(entries.size() + theirs.size());
  // The registry's own entries share neither folder nor id (entries_of sees to that), so only
  // ours are looked up. The ids are views of texts that stay put while the tool's are added.
  std::unordered_set<std::string> taken_folders;
  for (const std::string& removed : removed_paths) {
    taken_folders.insert(util::same_folder_path(removed));
  }
  std::unordered_set<std::string_view> taken_ids;
  for (const RegistryEntry& entry : entries) {
    taken_folders.insert(util::same_folder_path(entry.path));
    taken_ids.insert(entry.id);
  }
  for (RegistryEntry& entry : theirs) {
    if (taken_folders.contains(util::same_folder_path(entry.path)) ||
        taken_ids.contains(entry.id)) {
      continue;
    }
    entries.push_back(std::move(entry));
  }
  if (auto error = save_over(path, *old, entries)) warn_not_written(*error);
}

}  // namespace fq::registry
