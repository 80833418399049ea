#pragma once

#include <cstddef>
#include <string>

namespace fq::util {

// "64 MiB", "12 KiB" or "1000 bytes": a size limit as a message names it.
std::string size_text(std::size_t bytes);

}  // namespace fq::util
