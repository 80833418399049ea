/*
 * Starts a set of files below a folder and leaves existing ones as they are. The exported function
 * walks the list in order and either reports what would happen or hands each missing file to the
 * helper, which creates it and writes its whole text. A failure throws out of the loop, so files
 * written earlier stay on disk and later ones are not tried.
 */
#include "methods/new_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "util/os_error.hpp"
#include "util/unique_fd.hpp"

namespace fq::clisim {
namespace {

// False when the file already exists; throws on any other failure.
bool create_file(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw ToolFailure(util::file_error_text(path.parent_path(), error));
  // O_EXCL tests for the file and creates it in one step, so a late arrival gives EEXIST instead
  // of being overwritten.
  util::UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    if (errno == EEXIST) return false;
    throw ToolFailure(util::file_error_text(path, errno));
  }
  std::string_view rest = text;
  // write may take fewer bytes than asked: with 10 left and 4 taken, the loop goes on with the
  // last 6.
  while (!rest.empty()) {
    const ssize_t written = ::write(fd.get(), rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw ToolFailure(util::file_error_text(path, errno));
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  // close can report a late write error, so success waits for it.
  if (fd.close() != 0) throw ToolFailure(util::file_error_text(path, errno));
  return true;
}

}  // namespace

void write_new_files(ToolRun& run, const std::filesystem::path& folder,
                     const std::vector<NewFile>& files, bool write) {
  for (const auto& file : files) {
    const std::filesystem::path path = folder / file.rel;
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (!write) {
      run.say("plan", (exists ? "keeps " : "would write ") + file.rel);
    } else if (!exists && create_file(path, file.text)) {
      run.say("write", "wrote " + file.rel);
    } else {
      run.say("write", "kept " + file.rel + " (it exists)");
    }
  }
}

}  // namespace fq::clisim
