/*
 * Checks check_overrides, which returns nothing for acceptable overrides and otherwise the text of
 * the first broken rule. The total count is tested first, then the entries list by list, so the
 * order of the checks decides which message appears. Valid input is built directly as Overrides,
 * while broken input goes through the JSON reader.
 */
#include "registry/overrides_rules.hpp"

#include <gtest/gtest.h>

namespace fq::registry {
namespace {

using state::Overrides;

const std::string kIos = "ios:0123456789abcdef:1234567890";
const std::string kAndroid = "android:0123456789abcdef:com.example.space";
// The tail shared by messages about keys whose account id is fine but whose last part is not.
const std::string kUsage = ": ios:<account>:<app id> or android:<account>:<package>";

// Goes through read_overrides, so the broken values must pass the reader unchanged and be refused
// by the rules, not lost while reading.
Overrides from_json(const char* text) {
  return state::read_overrides(nlohmann::json::parse(text));
}

TEST(OverridesRules, AcceptsEveryListInItsForms) {
  Overrides overrides;
  overrides.pairs = {{kIos, kAndroid}};
  overrides.unpairs = {{kIos, kAndroid}};
  // A project id of 64 characters is still accepted, here and in the studio and hide lists below.
  overrides.links = {{kIos, std::string(64, 'p')}};
  overrides.app_studio = {{kAndroid, "s1"}, {"project:" + std::string(64, 'p'), "s1"}};
  // A hide entry names an app, an account, or a project as a whole or on one platform; each takes
  // its own prefix, and a bare store app key is not among them.
  overrides.ignored = {"app:" + kIos,        "account:0123456789abcdef",
                       "project:p1",         "project:p1:ios",
                       "project:p1:android", "project:" + std::string(64, 'p')};
  EXPECT_EQ(check_overrides(overrides), std::nullopt);
  // Form only: nothing has to exist, and duplicates stay.
  overrides.ignored.push_back("project:p1");
  EXPECT_EQ(check_overrides(overrides), std::nullopt);
  EXPECT_EQ(check_overrides(Overrides{}), std::nullopt);
}

TEST(OverridesRules, AnswersTheFirstBrokenRule) {
  // Several cases break two rules at once to fix the order. With both pair keys malformed, the iOS
  // side is named; a well-formed key on the wrong side gets the pair message instead of a key
  // message. The account entry has 15 hex digits where 16 are needed.
  const struct {
    const char* overrides;
    std::string problem;
  } cases[] = {
      {R"({"pairs": [{"ios": "android:0123456789abcdef:com.example.space",
                      "android": "android:0123456789abcdef:com.example.space"}]})",
       "pair: an iOS key and an Android key"},
      {R"({"pairs": [{"ios": "ios:0123456789abcdef:1234567890",
                      "android": "ios:0123456789abcdef:1234567890"}]})",
       "pair: an iOS key and an Android key"},
      {R"({"unpairs": [{"ios": "nonsense", "android": "also nonsense"}]})",
       "store app key nonsense: bad account id"},
      {R"({"pairs": [{"ios": "ios:0123456789abcdef:1234567890",
                      "android": "android:0123456789abcdef:com"}]})",
       "store app key android:0123456789abcdef:com" + kUsage},
      // The pair comes before the hide list.
      {R"({"ignored": ["bad"], "pairs": [{"ios": "x", "android": "y"}]})",
       "store app key x: bad account id"},
      {R"({"links": [{"key": "ios:0123456789abcdef:1234567890", "project": ""}]})",
       "link: project id"},
      {R"({"links": [{"key": "ios:0123456789abcdef:1234567890",
                      "project": "ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp"}]})",
       "link: project id"},
      {R"({"links": [{"key": "ios:0123456789abcdef:", "project": "p1"}]})",
       "store app key ios:0123456789abcdef:" + kUsage},
      {R"({"appStudio": [{"key": "project:", "studio": "s1"}]})", "app studio: project id"},
      {R"({"appStudio": [{"key":
           "project:ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
           "studio": "s1"}]})",
       "app studio: project id"},
      // A hide entry is no store app key.
      {R"({"appStudio": [{"key": "app:ios:0123456789abcdef:1", "studio": "s1"}]})",
       "store app key app:ios:0123456789abcdef:1: bad account id"},
      {R"({"appStudio": [{"key": "project:p1", "studio": ""}]})", "app studio: studio id"},
      {R"({"appStudio": [{"key": "ios:0123456789abcdef:1",
           "studio": "sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss"}]})",
       "app studio: studio id"},
      {R"({"ignored": ["project:p1", "account:0123456789abcde"]})",
       "ignored: bad entry 'account:0123456789abcde'"},
      {R"({"ignored": ["app:ios:0123456789abcdef:x"]})",
       "ignored: bad entry 'app:ios:0123456789abcdef:x'"},
      {R"({"ignored": ["project:"]})", "ignored: bad entry 'project:'"},
      {R"({"ignored": ["folder:p1"]})", "ignored: bad entry 'folder:p1'"},
      {R"({"ignored": ["p1"]})", "ignored: bad entry 'p1'"},
      {R"({"ignored": [""]})", "ignored: bad entry ''"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_overrides(from_json(c.overrides)), c.problem) << c.overrides;
  }
}

TEST(OverridesRules, CountsAllFiveListsBeforeLookingAtAnEntry) {
  Overrides overrides;
  // Five lists of 400 make 2000 entries, which still pass; the limit applies to their sum, not to
  // each list. The repeated entries show again that duplicates are no problem.
  overrides.pairs.assign(400, {kIos, kAndroid});
  overrides.unpairs.assign(400, {kIos, kAndroid});
  overrides.links.assign(400, {kIos, "p1"});
  overrides.app_studio.assign(400, {kIos, "s1"});
  overrides.ignored.assign(400, "project:p1");
  EXPECT_EQ(check_overrides(overrides), std::nullopt);

  // Entry 2001 is malformed too, yet the answer is about the number: the count is checked before
  // any entry is parsed.
  overrides.ignored.push_back("not an entry");
  EXPECT_EQ(check_overrides(overrides), "too many overrides");
}

}  // namespace
}  // namespace fq::registry
