#include "commands/command_error.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fq::commands {
namespace {

TEST(CommandErrorJson, ListsMembersInByteOrderAndLeavesOutNullData) {
  EXPECT_EQ(write_command_error(command_error("unknown project")).dump(),
            R"({"code":-1,"message":"unknown project"})");
  EXPECT_EQ(write_command_error(CommandError("busy", -32001, {{"retry", 3}})).dump(),
            R"({"code":-32001,"data":{"retry":3},"message":"busy"})");
  EXPECT_EQ(command_error_from(std::runtime_error("no opener")).message(), "no opener");
}

}  // namespace
}  // namespace fq::commands
