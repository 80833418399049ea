#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fq::ai_fix {

// The writes one output line reports, by the file names the assistant gave: those it starts and
// those it finished, each in the order the line tells them.
struct WriteNews {
  std::vector<std::string> started;
  std::vector<std::string> finished;
};

// The files the assistant says it writes, from its "stream-json" output: each use of a tool
// that names a file and is not one of the readers. Its output tells them only once it is in that
// form at all; a run whose output never was cannot tell which changes are its own.
class StreamWrites {
 public:
  // Takes one output line; answers the writes it reports.
  WriteNews take(std::string_view line);

  bool told() const { return told_; }
  // Repository-relative paths of the named files, their links resolved as git resolves them;
  // names that lead out of the top folder are left out.
  std::set<std::string> paths_in(const std::filesystem::path& app_folder,
                                 const std::filesystem::path& top) const;

 private:
  bool told_ = false;
  std::set<std::string> named_;
  // Tool use id to the file it writes, until its result comes.
  std::map<std::string, std::string> pending_;
};

// The repository-relative path of a file the assistant named, its links resolved as git
// resolves them; none for a name that leads out of the top folder.
std::optional<std::string> repository_path(const std::string& named,
                                           const std::filesystem::path& app_folder,
                                           const std::filesystem::path& top);

}  // namespace fq::ai_fix
