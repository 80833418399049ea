#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fq::clisim {

// "1 change", "3 changes": a count with its noun in the number the count takes.
inline std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

}  // namespace fq::clisim
