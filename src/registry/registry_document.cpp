#include "registry/registry_document.hpp"

#include <cerrno>

#include "util/file_io.hpp"
#include "util/json_depth.hpp"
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
  util::BoundedJson parsed = util::parse_bounded_json(*file.bytes);
  if (parsed.too_deep) {
    return {RegistryDocument::Status::unreadable, nullptr, path.string() + ": nested too deep"};
  }
  if (parsed.value.is_discarded()) {
    return {RegistryDocument::Status::unreadable, nullptr, path.string() + ": not JSON"};
  }
  if (!has_registry_shape(parsed.value)) {
    return {RegistryDocument::Status::unreadable, nullptr,
            path.string() + ": not an app folder list"};
  }
  return {RegistryDocument::Status::parsed, std::move(parsed.value), {}};
}

}  // namespace

util::FileMemo<RegistryDocument>& registry_document_memo() {
  static util::FileMemo<RegistryDocument> memo(kRegistriesKept);
  return memo;
}

std::shared_ptr<const RegistryDocument> load_registry_document(const std::filesystem::path& path) {
  return registry_document_memo().get(path, read_registry_document);
}

util::ErrorText write_registry_document(const std::filesystem::path& path,
                                        const nlohmann::json& document) {
  std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  // The folder list shows where the user works: theirs alone, like the rest of ~/.ferroquill.
  return util::write_file_atomic(path, text, 0600);
}

}  // namespace fq::registry
