#include "util/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "registry/store_target.hpp"

namespace fq::util {
namespace {

TEST(Random, HexIsTwoLowerCaseDigitsPerByte) {
  const std::array<std::uint8_t, 3> bytes{0x00, 0xab, 0x0f};
  EXPECT_EQ(to_hex(bytes), "00ab0f");
  EXPECT_EQ(to_hex({}), "");
}

TEST(Random, IdsAreLocalIdsAndDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    const std::string id = random_hex_id();
    EXPECT_TRUE(registry::is_local_id(id)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 200u);
}

TEST(Random, FillsLargeBuffersCompletely) {
  std::vector<std::uint8_t> buffer(1 << 20, 0);
  fill_random(buffer);
  // A megabyte of kernel randomness has no 4 KiB run of zeros.
  std::size_t zeros = 0, longest = 0;
  for (const auto byte : buffer) longest = std::max(longest, zeros = byte ? 0 : zeros + 1);
  EXPECT_LT(longest, 4096u);
}

}  // namespace
}  // namespace fq::util
