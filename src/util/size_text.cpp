/*
 * Names a byte count in the largest unit that divides it exactly, so nothing is rounded: 1536
 * stays "1536 bytes", and 0 gives "0 MiB".
 */
#include "util/size_text.hpp"

namespace fq::util {

std::string size_text(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace fq::util
