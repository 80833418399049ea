#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>

namespace fq::selftest {

inline constexpr std::chrono::milliseconds kAnswerLimit = std::chrono::seconds(30);

struct SelfTestSetup {
  std::filesystem::path tool;
  std::chrono::milliseconds answer_limit = kAnswerLimit;
};

// `ferroquill-desktop --self-test`: starts the tool shipped beside the program, greets it once
// and checks its answer, without any window, state or log. Prints a one-line JSON report on
// standard output and answers 0, or "self-test failed: {reason}" on standard error and 1.
int run_self_test();

// The same with the tool and the limit given, writing to the streams given.
int run_self_test(const SelfTestSetup& setup, std::ostream& out, std::ostream& err);

}  // namespace fq::selftest
