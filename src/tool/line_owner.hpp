#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tool/tool_line.hpp"

namespace fq::tool {

// The request a line of the tool's output is about: a reply's id, the "requestId" of a progress
// line's params; none for progress of no request and for lines that are neither. Lines of one
// owner reach the program in the order the tool wrote them.
struct LineOwner {
  std::optional<std::uint64_t> request;
  auto operator<=>(const LineOwner&) const = default;
};

// The owner of a line already read.
LineOwner owner_of(const ToolLine& read);

// The owner of a line told from its top level alone, without building its values, so a line of
// many megabytes is told in the time it takes to look through it once. None when that cannot be
// told so surely: member names with escapes, a member given twice, an id that is not plain
// digits; such a line is taken as everyone's.
std::optional<LineOwner> skim_line_owner(std::string_view line);

}  // namespace fq::tool
