/*
 * Checks that a job id may be absent or up to 64 plain characters, and that other ids throw "bad
 * job id".
 */
#include "commands/job_id.hpp"

#include <gtest/gtest.h>

#include "commands/command_error.hpp"

namespace fq::commands {
namespace {

TEST(JobId, AllowsOnlyShortPlainNames) {
  EXPECT_EQ(check_job_id(std::nullopt), std::nullopt);
  EXPECT_EQ(check_job_id(std::string(64, 'a')), std::string(64, 'a'));
  EXPECT_EQ(check_job_id("read:ios_1.x-2"), "read:ios_1.x-2");
  for (const std::string& bad : {std::string(65, 'a'), std::string(), std::string("a b"),
                                 std::string("a/b"), std::string("caf\xC3\xA9")}) {
    try {
      check_job_id(bad);
      ADD_FAILURE() << bad;
    } catch (const CommandError& error) {
      EXPECT_EQ(error.message(), "bad job id");
    }
  }
  // An empty name gives true here, though check_job_id throws for the same empty string.
  EXPECT_TRUE(check_job_name(""));
}

}  // namespace
}  // namespace fq::commands
