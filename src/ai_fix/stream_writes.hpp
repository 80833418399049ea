#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace fq::ai_fix {

// The files the assistant says it writes, from its "stream-json" output: each use of a tool
// that names a file and is not one of the readers. Its output tells them only once it is in that
// form at all; a run whose output never was cannot tell which changes are its own.
class StreamWrites {
 public:
  void take(std::string_view line);

  bool told() const { return told_; }
  // Repository-relative paths of the named files, their links resolved as git resolves them;
  // names that lead out of the top folder are left out.
  std::set<std::string> paths_in(const std::filesystem::path& app_folder,
                                 const std::filesystem::path& top) const;

 private:
  bool told_ = false;
  std::set<std::string> named_;
};

}  // namespace fq::ai_fix
