/*
 * Looks up saved records: projects by folder, accounts by id and kind.
 */
#include "state/saved_state.hpp"

#include "util/list_edits.hpp"
#include "util/paths.hpp"

namespace fq::state {

ProjectsByPath::ProjectsByPath(const std::vector<Project>& projects) {
  by_folder_.reserve(projects.size());
  for (const Project& project : projects) {
    // emplace leaves an existing key alone, so the first project of a folder stays. The loop
    // variable is a reference, so the pointer is to the vector's own element.
    by_folder_.emplace(util::same_folder_path(project.path), &project);
  }
}

const Project* ProjectsByPath::find(std::string_view path) const {
  const auto found = by_folder_.find(util::same_folder_path(path));
  return found != by_folder_.end() ? found->second : nullptr;
}

SavedState saved_state_default() {
  return {};
}

const char* account_kind_text(AccountKind kind) {
  return kind == AccountKind::apple ? "apple" : "play";
}

bool has_account_of_kind(const SavedState& saved, std::string_view id, AccountKind kind) {
  const Account* account = util::find_by_id(saved.accounts, id);
  // An unknown id gives a null account and so false.
  return account && account->kind == kind;
}

}  // namespace fq::state
