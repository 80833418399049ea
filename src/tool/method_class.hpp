#pragma once

#include <string_view>
#include <vector>

#include "tool/method_info.hpp"

namespace fq::tool {

// What the window may do with a tool method, as the tool's own method list says.
enum class MethodClass { read, write, system, portfolio, session, account, owner, unknown };

// The class of the first announced method of that name; unknown when none is announced or its
// kind is no text this program knows.
MethodClass method_class(const std::vector<MethodInfo>& methods, std::string_view method);

}  // namespace fq::tool
