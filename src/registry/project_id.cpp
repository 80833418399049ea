/*
 * Derives a folder's id from its path alone, so nothing needs storing.
 */
#include "registry/project_id.hpp"

#include "util/sha256_id.hpp"

namespace fq::registry {

std::string project_id_for_path(std::string_view path) {
  std::string text = "project:";
  text += path;
  return util::sha256_id(text);
}

}  // namespace fq::registry
