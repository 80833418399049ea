#include "credentials/profile_names.hpp"

#include <gtest/gtest.h>

namespace fq::credentials {
namespace {

TEST(ProfileNames, AllowOnlySafeFileNames) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"a", true},
      {"0-demo.play_2", true},
      {std::string(64, 'x'), true},
      {std::string(65, 'x'), false},
      {"", false},
      {"-demo", false},
      {".hidden", false},
      {"_demo", false},
      {"demo/x", false},
      {"..", false},
      {"demo x", false},
      {"d\xC3\xA9mo", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_profile_name(c.name), c.valid) << c.name;
}

TEST(ProfileNames, BaseNameFromALabel) {
  const struct {
    std::string label;
    std::string name;
  } cases[] = {
      {"My Studio (iOS)", "my-studio-ios"},
      {"\xC3\x89"
       "clair",
       "clair"},           // É is no ASCII letter
      {"___", "account"},  // starts with '_'
      {"_studio", "account"},
      {"!!! ???", "account"},
      {"", "account"},
      {"a -- b", "a-b"},               // one '-' for a run
      {"-.Studio.v2.-", "studio.v2"},  // '-' and '.' off both ends
      {"\xE2\x84\xAA"
       "elvin",
       "kelvin"},                        // KELVIN SIGN lower-cases to 'k'
      {"\xC4\xB0stanbul", "i-stanbul"},  // dotted I: 'i' and a combining dot
      {"A\xF0\x9F\x8E\xAE"
       "B",
       "a-b"},
      {std::string(60, 'a'), std::string(56, 'a')},
      // Cut after the ends are trimmed, so the cut may end in '-'.
      {std::string(55, 'a') + " b", std::string(55, 'a') + "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(profile_base_name(c.label), c.name) << c.label;
}

}  // namespace
}  // namespace fq::credentials
