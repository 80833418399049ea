#pragma once

#include <string>
#include <string_view>

namespace fq::util {

// TEXT with every occurrence of WHAT (not empty) replaced by WITH, left to right, without
// looking again at what was put in.
std::string replace_all(std::string_view text, std::string_view what, std::string_view with);

}  // namespace fq::util
