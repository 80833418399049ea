#include "registry/registry_ignored.hpp"

#include <algorithm>
#include <string_view>

#include "registry/registry_document.hpp"
#include "util/json_member.hpp"

namespace fq::registry {
namespace {

using Json = nlohmann::json;
using state::Account;
using state::AccountKind;

constexpr std::string_view kAppleStore = "apple";

// The object's array member, or none when it is missing or no array.
Json* array_member(Json& object, const char* name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_array() ? &*member : nullptr;
}

std::vector<std::string> marks_of(bool apple, bool play) {
  std::vector<std::string> marks;
  if (apple) marks.emplace_back("apple");
  if (play) marks.emplace_back("play");
  return marks;
}

// "project:<id>" hides both store sides of the folder, ":ios" and ":android" after it one each.
std::vector<std::string> folder_marks(const std::vector<std::string>& ignored,
                                      const std::string& id) {
  const std::string whole = "project:" + id;
  bool apple = false;
  bool play = false;
  for (const std::string& entry : ignored) {
    if (entry == whole) apple = play = true;
    if (entry == whole + ":ios") apple = true;
    if (entry == whole + ":android") play = true;
  }
  return marks_of(apple, play);
}

bool mark_folders(Json& document, const state::SavedState& state) {
  Json* folders = array_member(document, "projects");
  if (!folders) return false;
  bool changed = false;
  for (Json& folder : *folders) {
    if (!folder.is_object()) continue;
    const std::string* path = util::text_member(folder, "path");
    if (!path) continue;
    const auto saved =
        std::find_if(state.projects.begin(), state.projects.end(),
                     [path](const state::Project& project) { return project.path == *path; });
    if (saved == state.projects.end()) continue;
    if (set_registry_ignored(folder, folder_marks(state.overrides.ignored, saved->id))) {
      changed = true;
    }
  }
  return changed;
}

bool mark_store_apps(Json& document, const state::SavedState& state) {
  Json* apps = array_member(document, "storeApps");
  if (!apps) return false;
  bool changed = false;
  for (Json& app : *apps) {
    if (!app.is_object()) continue;
    const std::string* store = util::text_member(app, "store");
    const std::string* app_id = util::text_member(app, "appId");
    if (!store || !app_id) continue;
    const bool apple = *store == kAppleStore;
    if (!account_of_store_app(app, apple ? AccountKind::apple : AccountKind::play,
                              state.accounts)) {
      continue;
    }
    const auto& ignored = state.overrides.ignored;
    const bool hidden = std::any_of(ignored.begin(), ignored.end(), [&](const std::string& entry) {
      return hides_store_app(entry, apple, *app_id);
    });
    if (set_registry_ignored(
            app, hidden ? std::vector<std::string>{*store} : std::vector<std::string>{})) {
      changed = true;
    }
  }
  return changed;
}

}  // namespace

const Account* account_of_store_app(const Json& app, AccountKind kind,
                                    const std::vector<Account>& accounts) {
  const auto of_store = [kind](const Account& account) { return account.kind == kind; };
  if (const std::string* profile = util::text_member(app, "account")) {
    const auto found = std::find_if(accounts.begin(), accounts.end(), [&](const Account& account) {
      return of_store(account) && account.profile == *profile;
    });
    return found != accounts.end() ? &*found : nullptr;
  }
  if (std::count_if(accounts.begin(), accounts.end(), of_store) != 1) return nullptr;
  return &*std::find_if(accounts.begin(), accounts.end(), of_store);
}

bool hides_store_app(std::string_view entry, bool apple, std::string_view app_id) {
  if (!entry.starts_with("app:")) return false;
  const std::string_view platform = apple ? "ios" : "android";
  const std::string_view rest = entry.substr(4);
  return rest.substr(0, rest.find(':')) == platform && entry.substr(entry.rfind(':') + 1) == app_id;
}

bool set_registry_ignored(Json& object, const std::vector<std::string>& marks) {
  if (!object.is_object()) return false;
  std::vector<std::string> current;
  if (const Json* ignored = array_member(object, "ignored")) {
    for (const char* word : {"apple", "play"}) {
      if (std::find(ignored->begin(), ignored->end(), word) != ignored->end()) {
        current.emplace_back(word);
      }
    }
  }
  if (current == marks) return false;
  if (marks.empty()) {
    object.erase("ignored");
  } else {
    object["ignored"] = marks;
  }
  return true;
}

util::ErrorText apply_ignored_to_registry(const state::SavedState& state,
                                          const std::filesystem::path& path) {
  RegistryDocument document = load_registry_document(path);
  if (document.status != RegistryDocument::Status::parsed || !document.value.is_object()) {
    return std::nullopt;
  }
  const bool folders_changed = mark_folders(document.value, state);
  const bool apps_changed = mark_store_apps(document.value, state);
  if (!folders_changed && !apps_changed) return std::nullopt;
  return write_registry_document(path, document.value);
}

}  // namespace fq::registry
