#include "registry/registry_document.hpp"

#include <cerrno>

#include "util/file_io.hpp"
#include "util/os_error.hpp"

namespace fq::registry {

RegistryDocument load_registry_document(const std::filesystem::path& path) {
  const util::FileBytes file = util::read_whole_file(path);
  if (!file.bytes) {
    if (file.error_number == ENOENT) return {};
    return {RegistryDocument::Status::unreadable, nullptr,
            util::file_error_text(path, file.error_number)};
  }
  auto value = nlohmann::json::parse(*file.bytes, nullptr, false);
  if (value.is_discarded()) {
    return {RegistryDocument::Status::unreadable, nullptr, path.string() + ": not JSON"};
  }
  return {RegistryDocument::Status::parsed, std::move(value), {}};
}

util::ErrorText write_registry_document(const std::filesystem::path& path,
                                        const nlohmann::json& document) {
  std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  // The folder list shows where the user works: theirs alone, like the rest of ~/.ferroquill.
  return util::write_file_atomic(path, text, 0600);
}

}  // namespace fq::registry
