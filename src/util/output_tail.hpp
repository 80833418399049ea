#pragma once

#include <string>
#include <string_view>

namespace fq::util {

// The end of a tool's output that fits an error message: the last 28 non-blank lines, at most
// 2400 characters, with a count of the lines left out in front.
std::string output_tail(std::string_view output);

}  // namespace fq::util
