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

// A named file's path from the top folder. `behind_link`: the name passes through a link in the
// repository; wherever that link leads, neither git's list of the folder nor an undo follows it, so
// the path is then the name's own, never resolved past that link.
struct RepositoryPath {
  std::string path;
  bool behind_link = false;
  bool operator==(const RepositoryPath&) const = default;
};

// The named files by where their writes landed.
struct WrittenPaths {
  std::set<std::string> inside;  // through no link in the repository; links above it resolved
  std::set<std::string> behind_links;
};

// The files the assistant says it writes, from its "stream-json" output: each use of a tool
// that names a file and is not one of the readers. Its output tells them only once it is in that
// form at all; a run whose output never was cannot tell which changes are its own.
class StreamWrites {
 public:
  // Takes one output line; answers the writes it reports.
  WriteNews take(std::string_view line);

  bool told() const { return told_; }
  // The named files' paths from the top folder; names outside it are left out.
  WrittenPaths paths_in(const std::filesystem::path& app_folder,
                        const std::filesystem::path& top) const;

 private:
  bool told_ = false;
  std::set<std::string> named_;
  // Tool use id to the file it writes, until its result comes.
  std::map<std::string, std::string> pending_;
};

// Where in the repository a file the assistant named lies; none for a name outside the top
// folder that passes through no link in it (a relative name is read from the app folder).
std::optional<RepositoryPath> repository_path(const std::string& named,
                                              const std::filesystem::path& app_folder,
                                              const std::filesystem::path& top);

}  // namespace fq::ai_fix
