/*
 * Reads and writes the editable files of an app folder. Reading starts from the sample app's data
 * and lets a file on disk take the place of its part, so a caller gets a full FolderTexts
 * whichever files exist. Writing goes through a temporary file that is renamed over the target,
 * with system errors turned into ToolFailure. The listing texts pass through the same markdown
 * model both ways: parsed here on reading, rendered by listing_file_text for writing or display.
 */
#include "methods/folder_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "methods/tool_run.hpp"
#include "rpc/json_access.hpp"
#include "store/listing_model.hpp"
#include "util/os_error.hpp"
#include "util/unique_fd.hpp"

namespace fq::clisim {
namespace {

// The error_code overload makes a missing path or a failed lookup an empty result instead of an
// exception.
std::optional<std::string> file_text(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A JSON file that does not parse to an object counts as missing rather than failing every read.
std::optional<json> json_object_file(const std::filesystem::path& path) {
  const auto text = file_text(path);
  if (!text) return std::nullopt;
  // With exceptions switched off, broken JSON comes back as a discarded value, which the is_object
  // test then turns down together with arrays and plain values.
  json parsed = json::parse(*text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

void write_all(int fd, const std::string& text, const std::filesystem::path& path) {
  std::string_view rest = text;
  while (!rest.empty()) {
    // A write may take fewer bytes than asked, so the loop drops what was written and goes on; an
    // interrupted call is simply repeated.
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw ToolFailure(util::file_error_text(path, errno));
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

// Needs a view whose target has a folder. The config comes from the view and is not read again
// here.
FolderTexts read_folder_texts(const AppView& view) {
  const std::filesystem::path& folder = view.target.folder->path;
  const json listings = object_member(view.app, "listings");
  FolderTexts texts{view.target.folder->config, json::object(), object_member(listings, "play"),
                    object_member(listings, "apple"), object_member(view.app, "shotsCopy")};
  if (auto contact = json_object_file(folder / kContactFile)) texts.contact = std::move(*contact);
  // A listing file that can be read replaces the sample texts as a whole, even when it is empty;
  // languages are not merged between the two.
  if (const auto play = file_text(folder / kPlayListingFile)) {
    texts.play = parse_listing_markdown(*play);
  }
  if (const auto apple = file_text(folder / kAppleListingFile)) {
    texts.apple = parse_listing_markdown(*apple);
  }
  if (auto captions = json_object_file(folder / kCaptionsFile))
    texts.captions = std::move(*captions);
  return texts;
}

std::string listing_file_text(const std::string& store, const nlohmann::json& by_language) {
  return store == "play" ? listing_markdown("Google Play listing", by_language, play_fields())
                         : listing_markdown("App Store listing", by_language, apple_fields());
}

void replace_folder_file(const std::filesystem::path& folder, const std::string& rel,
                         const std::string& text) {
  const std::filesystem::path path = folder / rel;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw ToolFailure(util::file_error_text(path.parent_path(), error));
  // A crash or a full disk half way leaves the old file whole, never a cut one.
  std::filesystem::path staged = path;
  // Staging beside the target keeps the rename within one directory, and the process id keeps two
  // running processes from sharing a temporary file.
  staged += ".ferroquill-tmp-" + std::to_string(::getpid());
  util::UniqueFd fd(::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd.valid()) throw ToolFailure(util::file_error_text(staged, errno));
  try {
    write_all(fd.get(), text, staged);
    // Closing can report a write error that came late, so it has to succeed before the rename puts
    // the new text in place.
    if (fd.close() != 0) throw ToolFailure(util::file_error_text(staged, errno));
    std::filesystem::rename(staged, path, error);
    if (error) throw ToolFailure(util::file_error_text(path, error));
  } catch (...) {
    std::filesystem::remove(staged, error);
    throw;
  }
}

}  // namespace fq::clisim
