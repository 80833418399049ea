#include "registry/sync_registry.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "logs/host_log.hpp"
#include "registry/project_id.hpp"
#include "registry/project_registry.hpp"
#include "registry/registry_document.hpp"
#include "registry/registry_ignored.hpp"
#include "util/json_member.hpp"
#include "util/list_edits.hpp"

namespace fq::registry {
namespace {

using nlohmann::json;
using registry::RegistryEntry;
using registry::RegistryRead;

// Damage of the file is told once, not at every sync that reads the same file again.
void warn_damage(const std::filesystem::path& registry_path, const std::string& warning) {
  if (registry::is_new_registry_problem(registry_path, warning)) logs::host_log("warn", warning);
}

// A file that cannot be written (a link into a folder that is gone) fails every sync alike.
void warn_not_synced(const std::filesystem::path& registry_path, const std::string& problem) {
  warn_damage(registry_path, "app folder list not synced: " + problem);
}

std::vector<RegistryEntry> registry_entries(const std::vector<state::Project>& projects) {
  std::vector<RegistryEntry> entries;
  entries.reserve(projects.size());
  for (const state::Project& project : projects) {
    entries.push_back({project.id, project.path, project.name, project.added});
  }
  return entries;
}

// What a folder gone from the registry leaves behind in the overrides; hide entries of one
// store side of it stay.
void forget_project(state::Overrides& overrides, const std::string& id) {
  const std::string whole = "project:" + id;
  std::erase_if(overrides.links, [&](const state::Link& link) { return link.project == id; });
  util::remove_string(overrides.ignored, whole);
  std::erase_if(overrides.app_studio,
                [&](const state::AppStudio& entry) { return entry.key == whole; });
}

// The object's hide marks; none when its "ignored" member is anything but a list of words:
// damage that says nothing, so the user's own hide entries stay as they are.
const json* readable_marks(const json& object) {
  static const json kNoMarks = json::array();
  const auto marks = object.find("ignored");
  if (marks == object.end()) return &kNoMarks;
  if (!marks->is_array()) return nullptr;
  const bool words =
      std::all_of(marks->begin(), marks->end(), [](const json& mark) { return mark.is_string(); });
  return words ? &*marks : nullptr;
}

bool marks_contain(const json& marks, std::string_view word) {
  return std::any_of(marks.begin(), marks.end(), [word](const json& mark) {
    return mark.get_ref<const std::string&>() == word;
  });
}

const json& array_member(const json& object, const char* name) {
  static const json kEmpty = json::array();
  const auto member = object.find(name);
  return member != object.end() && member->is_array() ? *member : kEmpty;
}

void take_folder_marks(const json& document, const std::vector<state::Project>& projects,
                       std::vector<std::string>& ignored) {
  const state::ProjectsByPath by_path(projects);
  for (const json& folder : array_member(document, "projects")) {
    if (!folder.is_object()) continue;
    const std::string* path = util::text_member(folder, "path");
    const state::Project* project = path ? by_path.find(*path) : nullptr;
    const json* marks = readable_marks(folder);
    if (!project || !marks) continue;
    const std::string whole = "project:" + project->id;
    const std::string one_side = whole + ":";
    std::erase_if(ignored, [&](const std::string& entry) {
      return entry == whole || entry.starts_with(one_side);
    });
    const bool apple = marks_contain(*marks, "apple");
    const bool play = marks_contain(*marks, "play");
    if (apple && play) {
      ignored.push_back(whole);
    } else if (apple) {
      ignored.push_back(whole + ":ios");
    } else if (play) {
      ignored.push_back(whole + ":android");
    }
  }
}

void take_store_app_marks(const json& document, const std::vector<state::Account>& accounts,
                          std::vector<std::string>& ignored) {
  for (const json& app : array_member(document, "storeApps")) {
    if (!app.is_object()) continue;
    const std::string* store = util::text_member(app, "store");
    const std::string* app_id = util::text_member(app, "appId");
    const json* marks = readable_marks(app);
    if (store == nullptr || app_id == nullptr || !marks) continue;
    const bool apple = *store == "apple";
    const state::Account* account = registry::account_of_store_app(
        app, apple ? state::AccountKind::apple : state::AccountKind::play, accounts);
    if (account == nullptr) continue;
    std::erase_if(ignored, [&](const std::string& entry) {
      return registry::hides_store_app(entry, apple, *app_id);
    });
    if (marks_contain(*marks, *store)) {
      ignored.push_back(std::string("app:") + (apple ? "ios" : "android") + ":" + account->id +
                        ":" + *app_id);
    }
  }
}

std::size_t entries_with_damaged_marks(const json& document) {
  std::size_t damaged = 0;
  for (const char* list : {"projects", "storeApps"}) {
    for (const json& entry : array_member(document, list)) {
      if (entry.is_object() && readable_marks(entry) == nullptr) ++damaged;
    }
  }
  return damaged;
}

// Keeps the first of repeated texts.
void drop_repeats(std::vector<std::string>& list) {
  std::unordered_set<std::string> seen;
  std::erase_if(list, [&seen](const std::string& text) { return !seen.insert(text).second; });
}

}  // namespace

bool sync_projects_from_registry(state::SavedState& saved,
                                 const std::filesystem::path& registry_path) {
  const RegistryRead registry = registry::read_project_registry(registry_path);
  // A file without a folder list says nothing about folders: ours are written into it, with
  // their hide marks, which the file is read for next.
  if (registry.status == RegistryRead::Status::missing ||
      registry.status == RegistryRead::Status::no_folder_list) {
    auto error = registry::save_project_registry(registry_path, registry_entries(saved.projects));
    if (!error) error = registry::apply_ignored_to_registry(saved, registry_path);
    if (error) warn_not_synced(registry_path, *error);
    return false;
  }
  if (registry.status == RegistryRead::Status::unreadable) {
    // The tool's own folders are only in that file: neither it nor ours may be dropped for it.
    warn_not_synced(registry_path, registry.problem);
    return false;
  }

  // Looked up by member rather than searched: lists of a thousand folders are usual.
  const state::ProjectsByPath saved_by_path(saved.projects);
  std::unordered_set<std::string_view> saved_ids;
  for (const state::Project& project : saved.projects) saved_ids.insert(project.id);
  std::vector<state::Project> projects;
  projects.reserve(registry.entries.size() + saved.projects.size());
  bool rewrite = false;
  for (const RegistryEntry& entry : registry.entries) {
    if (const state::Project* known = saved_by_path.find(entry.path)) {
      projects.push_back(*known);
      rewrite = rewrite || known->id != entry.id || known->name != entry.name;
      continue;
    }
    std::string id =
        saved_ids.contains(entry.id) ? registry::project_id_for_path(entry.path) : entry.id;
    rewrite = rewrite || id != entry.id;
    projects.push_back({std::move(id), entry.path, entry.name, {}, {}, entry.added});
  }
  // The reserve above keeps these views valid while folders are added below.
  std::unordered_set<std::string_view> listed_ids;
  for (const state::Project& project : projects) listed_ids.insert(project.id);
  if (registry.damaged > 0) {
    // A folder the list no longer names may be behind the damage: none leaves for it.
    warn_damage(registry_path, "app folder list damaged: " + registry_path.string() + ": " +
                                   std::to_string(registry.damaged) +
                                   " entries name no app folder (no object, or no absolute path); "
                                   "the saved app folders stay");
    for (const state::Project& old : saved.projects) {
      if (listed_ids.insert(old.id).second) projects.push_back(old);
    }
  }
  bool changed = projects != saved.projects;
  for (const state::Project& old : saved.projects) {
    if (!listed_ids.contains(old.id)) forget_project(saved.overrides, old.id);
  }
  saved.projects = std::move(projects);

  if (rewrite) {
    if (auto error =
            registry::save_project_registry(registry_path, registry_entries(saved.projects))) {
      warn_not_synced(registry_path, *error);
      changed = false;
    }
  }
  return changed;
}

bool sync_ignored_from_registry(state::SavedState& saved,
                                const std::filesystem::path& registry_path) {
  const auto document = registry::load_registry_document(registry_path);
  if (document->status != registry::RegistryDocument::Status::parsed ||
      !document->value.is_object()) {
    return false;
  }
  if (const std::size_t damaged = entries_with_damaged_marks(document->value); damaged > 0) {
    warn_damage(registry_path, "app folder list damaged: " + registry_path.string() + ": " +
                                   std::to_string(damaged) +
                                   " entries hold hide marks that are not a list of words; their "
                                   "saved hide marks stay");
  }
  std::vector<std::string> ignored = saved.overrides.ignored;
  take_folder_marks(document->value, saved.projects, ignored);
  take_store_app_marks(document->value, saved.accounts, ignored);
  drop_repeats(ignored);
  if (ignored == saved.overrides.ignored) return false;
  saved.overrides.ignored = std::move(ignored);
  return true;
}

}  // namespace fq::registry
