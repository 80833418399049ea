/*
 * Carries the hide list of the saved state into the "ignored" lists of the registry. The document
 * is read through the shared memo, the wanted marks of its folders and store apps are worked out
 * from the saved entries, and those that differ from the present marks are gathered as changes.
 * With at least one change, a copy of the document is edited and written whole. Objects that match
 * no saved folder or account get no wanted marks and stay as they are. The matching helpers for
 * store apps also serve the opposite direction, from the registry to the saved state.
 */
#include "registry/registry_ignored.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "registry/registry_document.hpp"
#include "util/json_member.hpp"

namespace fq::registry {
namespace {

using Json = nlohmann::json;
using state::Account;
using state::AccountKind;

constexpr std::string_view kAppleStore = "apple";

// Apple comes before play here as in current_marks: the two lists are compared with ==, so another
// order would count as a change.
std::vector<std::string> marks_of(bool apple, bool play) {
  std::vector<std::string> marks;
  if (apple) marks.emplace_back("apple");
  if (play) marks.emplace_back("play");
  return marks;
}

// The two words of the object's "ignored" list that count, in their order.
std::vector<std::string> current_marks(const Json& object) {
  // Walks the two words, not the list, so order, repeats and foreign words drop out: ["play", "x",
  // "apple", "play"] gives {"apple", "play"}.
  std::vector<std::string> current;
  if (const Json* ignored = util::array_member(object, "ignored")) {
    for (const char* word : {"apple", "play"}) {
      if (std::find(ignored->begin(), ignored->end(), word) != ignored->end()) {
        current.emplace_back(word);
      }
    }
  }
  return current;
}

// "project:<id>" hides both store sides of the folder, ":ios" and ":android" after it one each.
std::vector<std::string> folder_marks(const std::vector<std::string>& ignored,
                                      const std::string& id) {
  // Entries are compared whole, so a longer id that starts with this one does not match. Both
  // single sides together give the same marks as the entry without a side.
  const std::string whole = "project:" + id;
  const std::string ios = whole + ":ios";
  const std::string android = whole + ":android";
  bool apple = false;
  bool play = false;
  for (const std::string& entry : ignored) {
    if (entry == whole) apple = play = true;
    if (entry == ios) apple = true;
    if (entry == android) play = true;
  }
  return marks_of(apple, play);
}

// The marks one object of a list of the registry is to get.
struct MarkChange {
  // List name and index find the object again in the copy, which holds its arrays in the same
  // order as the document examined.
  const char* list;
  std::size_t index;
  std::vector<std::string> marks;
};

// Each list member's wanted marks, where they differ from its own.
template <class WantedMarks>
void add_changes(const Json& document, const char* list, WantedMarks wanted,
                 std::vector<MarkChange>& changes) {
  const Json* members = util::array_member(document, list);
  if (!members) return;
  for (std::size_t index = 0; index < members->size(); ++index) {
    const Json& member = (*members)[index];
    if (!member.is_object()) continue;
    // No value means the member is not ours to judge and keeps its marks; an empty list is a real
    // wish and takes them away.
    std::optional<std::vector<std::string>> marks = wanted(member);
    if (marks && *marks != current_marks(member))
      changes.push_back({list, index, std::move(*marks)});
  }
}

std::vector<MarkChange> mark_changes(const Json& document, const state::SavedState& state) {
  const state::ProjectsByPath by_path(state.projects);
  const auto& ignored = state.overrides.ignored;

  std::vector<MarkChange> changes;
  add_changes(
      document, "projects",
      [&](const Json& folder) -> std::optional<std::vector<std::string>> {
        const std::string* path = util::text_member(folder, "path");
        const state::Project* saved = path ? by_path.find(*path) : nullptr;
        if (!saved) return std::nullopt;
        return folder_marks(ignored, saved->id);
      },
      changes);
  add_changes(
      document, "storeApps",
      [&](const Json& app) -> std::optional<std::vector<std::string>> {
        const std::string* store = util::text_member(app, "store");
        const std::string* app_id = util::text_member(app, "appId");
        if (!store || !app_id) return std::nullopt;
        const bool apple = *store == kAppleStore;
        // The account only has to exist. Which one it is does not matter below, since
        // hides_store_app ignores the account an entry names.
        if (!account_of_store_app(app, apple ? AccountKind::apple : AccountKind::play,
                                  state.accounts)) {
          return std::nullopt;
        }
        const bool hidden = std::any_of(
            ignored.begin(), ignored.end(),
            [&](const std::string& entry) { return hides_store_app(entry, apple, *app_id); });
        return hidden ? std::vector<std::string>{*store} : std::vector<std::string>{};
      },
      changes);
  return changes;
}

}  // namespace

const Account* account_of_store_app(const Json& app, AccountKind kind,
                                    const std::vector<Account>& accounts) {
  const auto of_store = [kind](const Account& account) { return account.kind == kind; };
  if (const std::string* profile = util::text_member(app, "account")) {
    const auto found = std::find_if(accounts.begin(), accounts.end(), [&](const Account& account) {
      return of_store(account) && account.profile == *profile;
    });
    // The pointer leads into the caller's list and holds only while that list lives and is not
    // changed.
    return found != accounts.end() ? &*found : nullptr;
  }
  // With two accounts of the store, an app that names none could belong to either, so neither is
  // chosen. A count of exactly one also guarantees that the search below finds something to
  // dereference.
  if (std::count_if(accounts.begin(), accounts.end(), of_store) != 1) return nullptr;
  return &*std::find_if(accounts.begin(), accounts.end(), of_store);
}

bool hides_store_app(std::string_view entry, bool apple, std::string_view app_id) {
  if (!entry.starts_with("app:")) return false;
  const std::string_view platform = apple ? "ios" : "android";
  // For "app:ios:work:123" the rest is "ios:work:123": the text up to its first colon is the
  // platform, and what follows the last colon of the entry is the app id, 123. Whatever stands
  // between is skipped.
  const std::string_view rest = entry.substr(4);
  return rest.substr(0, rest.find(':')) == platform && entry.substr(entry.rfind(':') + 1) == app_id;
}

bool set_registry_ignored(Json& object, const std::vector<std::string>& marks) {
  if (!object.is_object() || current_marks(object) == marks) return false;
  if (marks.empty()) {
    object.erase("ignored");
  } else {
    object["ignored"] = marks;
  }
  return true;
}

util::ErrorText apply_ignored_to_registry(const state::SavedState& state,
                                          const std::filesystem::path& path) {
  const auto document = load_registry_document(path);
  if (document->status != RegistryDocument::Status::parsed || !document->value.is_object()) {
    return std::nullopt;
  }
  // Most changes of the user's overrides leave every mark as it is: the file, which the reads
  // share, is then neither copied nor written.
  const std::vector<MarkChange> changes = mark_changes(document->value, state);
  if (changes.empty()) return std::nullopt;
  // The loaded document is const and shared with other readers, so the marks are set in a copy.
  // Setting them touches members inside the objects and never moves an array element, so the
  // indexes stay right throughout the loop.
  Json marked = document->value;
  for (const MarkChange& change : changes) {
    set_registry_ignored(marked[change.list][change.index], change.marks);
  }
  return write_registry_document(path, marked);
}

}  // namespace fq::registry
