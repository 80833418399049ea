#include "registry/registry_document.hpp"

#include <cerrno>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "util/file_io.hpp"
#include "util/file_stamp.hpp"
#include "util/json_document.hpp"
#include "util/locked.hpp"
#include "util/os_error.hpp"

namespace fq::registry {

namespace {

// Thousands of app folders fit in a fraction of this; the tool may link the file elsewhere.
constexpr std::size_t kMaxRegistryBytes = 16 * 1024 * 1024;
// The program reads one registry; tests read many, one after the other.
constexpr std::size_t kRegistriesKept = 4;

// An object whose two lists, where present, are lists. Anything else is damage: read as a
// registry without folders it would make the start drop every app folder, and a rewrite would
// drop what the tool keeps there.
bool has_registry_shape(const nlohmann::json& value) {
  if (!value.is_object()) return false;
  for (const char* list : {"projects", "storeApps"}) {
    const auto member = value.find(list);
    if (member != value.end() && !member->is_array()) return false;
  }
  return true;
}

RegistryDocument read_registry_document(const std::filesystem::path& path) {
  const util::FileBytes file = util::read_bounded_file(path, kMaxRegistryBytes);
  if (!file.bytes) {
    if (file.error_number == ENOENT) return {};
    return {RegistryDocument::Status::unreadable, nullptr, path.string() + ": " + file.error};
  }
  const auto unreadable = [&path](const std::string& why) {
    return RegistryDocument{RegistryDocument::Status::unreadable, nullptr,
                            path.string() + ": " + why};
  };
  util::OrError<util::JsonDocument> parsed = util::read_json_document(*file.bytes);
  if (!parsed.ok()) return unreadable(parsed.error());
  // Which of two values the user meant is theirs to say: reading either (a plain parser keeps
  // the last) could drop every folder the other one lists.
  if (const auto repeated = util::first_repeated_member(parsed.value())) {
    return unreadable("member `" + *repeated + "` given twice");
  }
  if (!has_registry_shape(parsed.value().value)) return unreadable("not an app folder list");
  return {RegistryDocument::Status::parsed, std::move(parsed.value().value), {}};
}

}  // namespace

bool is_new_registry_problem(const std::filesystem::path& path, const std::string& problem) {
  // One version of a file may hold several problems, each met at every sync.
  struct Told {
    std::optional<util::FileStamp> stamp;
    std::unordered_set<std::string> problems;
  };
  static util::Locked<std::unordered_map<std::string, Told>> told_by_file;
  const std::optional<util::FileStamp> stamp = util::file_stamp(path);
  auto told = told_by_file.lock();
  Told& file = (*told)[path.string()];
  if (file.stamp != stamp) {
    file.stamp = stamp;
    file.problems.clear();
  }
  return file.problems.insert(problem).second;
}

util::FileMemo<RegistryDocument>& registry_document_memo() {
  static util::FileMemo<RegistryDocument> memo(kRegistriesKept);
  return memo;
}

std::shared_ptr<const RegistryDocument> load_registry_document(const std::filesystem::path& path) {
  return registry_document_memo().get(path, read_registry_document);
}

std::filesystem::path registry_file(const std::filesystem::path& path) {
  // As many links as the system itself follows; a loop is left to the write to fail on.
  constexpr int kMostLinks = 40;
  std::filesystem::path file = path;
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) break;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

util::ErrorText write_registry_document(const std::filesystem::path& path,
                                        const nlohmann::json& document) {
  std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  // The folder list shows where the user works: theirs alone, like the rest of ~/.ferroquill.
  return util::write_file_atomic(registry_file(path), text, 0600);
}

}  // namespace fq::registry
