#pragma once

#include <string>
#include <string_view>

namespace fq::util {

// The first 8 bytes of the text's SHA-256 digest as 16 lower-case hex characters: ids that
// the program and the command-line tool derive alike from the same text.
std::string sha256_id(std::string_view text);

}  // namespace fq::util
