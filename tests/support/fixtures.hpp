#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace fq::testing {

inline std::filesystem::path fixture_path(const std::string& relative) {
  return std::filesystem::path(FQ_TEST_FIXTURES) / relative;
}

inline std::string read_fixture(const std::string& relative) {
  return read_file(fixture_path(relative));
}

}  // namespace fq::testing
