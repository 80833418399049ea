#include "credentials/private_files.hpp"

namespace fq::credentials {

util::ErrorText write_private_file(const std::filesystem::path& path, std::string_view bytes) {
  return util::write_file_atomic(path, bytes, 0600);
}

}  // namespace fq::credentials
