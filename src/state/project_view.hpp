#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "state/saved_state.hpp"
#include "util/file_memo.hpp"

namespace fq::state {

// One app folder as the main page lists it: the record and what the disk shows of it.
struct ProjectView {
  Project project;
  bool missing = false;  // the path is not an existing folder
  // The tool version the folder's "package.json" pins, as written there, when it is a plain
  // version other than the program's own.
  std::optional<std::string> ferroquill_pin;

  bool operator==(const ProjectView&) const = default;
};

// The pin of a "package.json" text; none for anything that is not a plain version or names the
// program's own version.
std::optional<std::string> ferroquill_pin(std::string_view package_json,
                                          std::string_view own_version);

// Reads the disk; never fails. The pin is read again only when the stamp of "package.json"
// changed since it was last read (see util::FileMemo).
ProjectView project_view(const Project& project);

// The pins project_view keeps, for tests that need a file counted as settled at once.
util::FileMemo<std::optional<std::string>>& package_pin_memo();

// {"id", "path", "name", "playAccount", "appleAccount", "added", "missing", "ferroquillPin"}.
nlohmann::ordered_json write_project_view(const ProjectView& view);

}  // namespace fq::state
