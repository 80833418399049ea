#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ai_fix/fix_runs.hpp"
#include "util/or_error.hpp"

namespace fq::ai_fix {

// Why an undo left one of the run's files as it is.
enum class KeptWhy {
  changed_after,  // it no longer holds what the run left
  committed,      // the user committed it since the run
  not_undoable,   // git does not track it and no copy was taken before the run
  outside,        // something else wrote it too while the run worked, and nobody named it
};

struct KeptFile {
  std::string path;
  KeptWhy why;
  bool operator==(const KeptFile&) const = default;
};

struct UndoneFiles {
  std::vector<std::string> restored;
  std::vector<KeptFile> kept;
};

// Puts the run's files back as the run found them: tracked files from the last commit in one
// git call, ignored files from the copy taken before the run, created files deleted. A file
// changed or committed since the run left it is kept, and so is one something else wrote too
// during the run unless its path is among `confirmed`. The handled paths, those an earlier undo
// of the run put back first, then tracked ones, and the kept ones with why; or why it stopped.
// What it puts back moves from the run's `left` to its `restored` as it goes, so that after a
// failure the run holds what is still to do and what was done.
util::OrError<UndoneFiles> undo_ai_fix(AiFixRun& run, const std::set<std::string>& confirmed = {});

// {"restored": [path], "kept": [{"path", "why"}]}.
nlohmann::ordered_json undone_to_json(const UndoneFiles& undone);

}  // namespace fq::ai_fix
