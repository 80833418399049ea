/*
 * Finds which paths differ between two commits by comparing git's tree listings, without looking
 * at the working files. committed_since asks head_commit for the present commit, lists the given
 * paths in both trees through tree_entries, and compares the entries path by path. A failed
 * listing fails the whole answer.
 */
#include "ai_fix/committed_since.hpp"

#include <map>

#include "ai_fix/git_queries.hpp"

namespace fq::ai_fix {
namespace {

using Entries = std::map<std::string, std::string>;

// "<mode> <type> <object>\t<path>" fields, NUL-separated: path to the rest.
Entries parse_tree_list(std::string_view output) {
  Entries entries;
  for (const std::string_view field : nul_fields(output)) {
    // The first tab ends the object's part, so a path that holds tabs itself stays whole.
    const std::size_t tab = field.find('\t');
    if (tab == std::string_view::npos) continue;
    entries.emplace(std::string(field.substr(tab + 1)), std::string(field.substr(0, tab)));
  }
  return entries;
}

util::OrError<Entries> tree_entries(const std::filesystem::path& top,
                                    const std::optional<std::string>& commit,
                                    const std::vector<std::string>& paths) {
  // With no commit the listing is empty, so a path found in the other tree counts as committed.
  if (!commit) return Entries{};
  // -z leaves names unquoted, and --full-tree keeps paths relative to the repository's root, so
  // they match the keys looked up later.
  std::vector<std::string> args{"ls-tree", "-z", "--full-tree", *commit, "--"};
  args.insert(args.end(), paths.begin(), paths.end());
  const auto listed = run_git(top, args);
  if (!listed.ok()) return util::Failure{listed.error()};
  return parse_tree_list(listed.value());
}

}  // namespace

std::optional<std::string> head_commit(const std::filesystem::path& top) {
  // With --verify --quiet a HEAD that names no commit fails without a message. Here such a
  // failure, like any other of the call, becomes none.
  const auto printed = run_git(top, {"rev-parse", "--verify", "--quiet", "HEAD^{commit}"});
  if (!printed.ok()) return std::nullopt;
  const std::string_view commit = without_line_end(printed.value());
  if (commit.empty()) return std::nullopt;
  return std::string(commit);
}

util::OrError<std::set<std::string>> committed_since(const std::filesystem::path& top,
                                                     const std::optional<std::string>& base,
                                                     const std::vector<std::string>& paths) {
  const std::optional<std::string> head = head_commit(top);
  // Two absent commits are equal as well, so a repository still without a commit gives an empty
  // set.
  if (head == base || paths.empty()) return std::set<std::string>{};
  const auto before = tree_entries(top, base, paths);
  if (!before.ok()) return util::Failure{before.error()};
  const auto now = tree_entries(top, head, paths);
  if (!now.ok()) return util::Failure{now.error()};
  std::set<std::string> committed;
  for (const std::string& path : paths) {
    const auto was = before.value().find(path);
    const auto is = now.value().find(path);
    // A path missing from both trees is the same, and one missing from a single tree differs. When
    // both hold it, mode, type and object are compared, so a change from 100644 to 100755 alone
    // counts. The order of the tests keeps an end iterator from being read.
    const bool same = (was == before.value().end()) == (is == now.value().end()) &&
                      (was == before.value().end() || was->second == is->second);
    if (!same) committed.insert(path);
  }
  return committed;
}

}  // namespace fq::ai_fix
