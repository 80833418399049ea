#pragma once

#include <string_view>
#include <vector>

namespace fq::clisim {

// One file of cli-sim/data, compiled into the tool: its path below data/ and its text.
struct EmbeddedFile {
  std::string_view name;
  std::string_view text;
};

const std::vector<EmbeddedFile>& embedded_data();

}  // namespace fq::clisim
