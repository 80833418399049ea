#pragma once

#include <cstdio>
#include <string>

#include "platform/caller.hpp"

namespace fq::bench {

// A call from the main window's own page, as the benchmarks' commands come.
class MainPageCaller : public platform::Caller {
 public:
  std::string label() const override { return "main"; }
  std::string current_url() const override { return "fqapp://localhost/index.html"; }
};

// The 16 hex digits the saved state uses for folder and account ids.
inline std::string hex_id(unsigned number) {
  char id[17];
  std::snprintf(id, sizeof id, "%016x", number);
  return id;
}

}  // namespace fq::bench
