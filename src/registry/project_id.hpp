#pragma once

#include <string>
#include <string_view>

namespace fq::registry {

// The id of an app folder that has no usable one: the first 8 bytes of SHA-256 over "project:"
// and the path's bytes, as 16 lower-case hex characters. The path is taken as written, so two
// spellings of one folder give two ids; the command-line tool computes the same.
std::string project_id_for_path(std::string_view path);

}  // namespace fq::registry
