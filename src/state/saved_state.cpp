#include "state/saved_state.hpp"

#include "util/list_edits.hpp"

namespace fq::state {

ProjectsByPath projects_by_path(const std::vector<Project>& projects) {
  ProjectsByPath by_path;
  by_path.reserve(projects.size());
  for (const Project& project : projects) by_path.emplace(project.path, &project);
  return by_path;
}

SavedState saved_state_default() {
  return {};
}

const char* account_kind_text(AccountKind kind) {
  return kind == AccountKind::apple ? "apple" : "play";
}

bool has_account_of_kind(const SavedState& saved, std::string_view id, AccountKind kind) {
  const Account* account = util::find_by_id(saved.accounts, id);
  return account && account->kind == kind;
}

}  // namespace fq::state
