#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace fq::commands {

// True when the file name's extension (after its last dot; a name whose only dot leads it has
// none) is one of the accepted ones, ASCII letters compared without regard to case.
bool has_extension(std::string_view file_name, std::span<const std::string_view> accepted);

inline bool has_extension(std::string_view file_name,
                          std::initializer_list<std::string_view> accepted) {
  return has_extension(file_name, std::span(accepted.begin(), accepted.size()));
}

}  // namespace fq::commands
