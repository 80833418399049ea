#include "state/state_reading.hpp"

#include <gtest/gtest.h>

#include "support/fixtures.hpp"

namespace fq::state {
namespace {

StateReading read(const std::string& text) {
  auto reading = read_state_text(text);
  EXPECT_TRUE(reading) << text;
  return reading ? std::move(*reading) : StateReading{};
}

TEST(StateReading, FormatNumber) {
  const struct {
    const char* version;  // nullptr: no member
    std::uint32_t format;
    std::uint32_t held;
  } cases[] = {
      {nullptr, 1, 2},
      {"0", 0, 2},
      {"-0", 0, 2},
      {"1", 1, 2},
      {"2", 2, 2},
      {"3", 3, 3},
      {"4294967295", 4294967295u, 4294967295u},
      {"4294967296", 4294967295u, 4294967295u},
      {"99999999999999999999999", 4294967295u, 4294967295u},
      {"-1", 1, 2},
      {"2.0", 1, 2},
      {"2e0", 1, 2},
      {"\"2\"", 1, 2},
      {"null", 1, 2},
      {"true", 1, 2},
  };
  for (const auto& c : cases) {
    const std::string text =
        c.version ? std::string(R"({"version": )") + c.version + "}" : std::string("{}");
    const StateReading reading = read(text);
    EXPECT_EQ(reading.format, c.format) << text;
    EXPECT_EQ(reading.state.version, c.held) << text;
    EXPECT_TRUE(reading.warnings.empty()) << text;
  }
}

// One damaged element or record at a time: the element is dropped, or the record takes its
// defaults, with one warning that names the place and the first problem.
TEST(StateReading, ElementFaults) {
  const struct {
    const char* member;
    const char* value;
    const char* warning;
  } cases[] = {
      {"projects", R"({"path": "/p"})", "projects[0] dropped: missing member `id`"},
      {"projects", R"({"id": "a", "path": 5})",
       "projects[0] dropped: `path`: expected a text, found 5"},
      {"projects", R"({"id": "a", "path": "/p", "name": null})",
       "projects[0] dropped: `name`: expected a text, found null"},
      {"projects", R"({"id": "a", "path": "/p", "playAccount": 12})",
       "projects[0] dropped: `playAccount`: expected a text, found 12"},
      {"projects", R"({"id": "a", "path": "/p", "id": "b"})",
       "projects[0] dropped: duplicate member `id`"},
      {"projects", R"(["a", "/p"])", "projects[0] dropped: expected an object, found a list"},
      {"accounts", R"({"id": "a", "label": "l", "kind": "Play", "created": "c"})",
       "accounts[0] dropped: `kind`: expected \"play\" or \"apple\""},
      {"accounts", R"({"id": "a", "label": "l", "kind": "apple"})",
       "accounts[0] dropped: missing member `created`"},
      {"accounts", R"({"id": "a", "label": null, "kind": "apple", "created": "c"})",
       "accounts[0] dropped: `label`: expected a text, found null"},
      {"studios", R"({"id": "s", "name": "n", "created": "c"})",
       "studios[0] dropped: missing member `color`"},
      {"studios", R"({"id": "s", "name": "n", "color": "red", "logo": {}, "created": "c"})",
       "studios[0] dropped: `logo`: expected a text, found an object"},
      {"menuPins", R"({"path": ["a"], "x": 1.5, "y": 0})",
       "menuPins[0] dropped: `x`: expected a signed 32-bit integer, found a number with a "
       "fraction or an exponent"},
      {"menuPins", R"({"path": ["a"], "x": 0, "y": 2147483648})",
       "menuPins[0] dropped: `y`: expected a signed 32-bit integer, found 2147483648"},
      {"menuPins", R"({"path": ["a"], "x": -2147483649, "y": 0})",
       "menuPins[0] dropped: `x`: expected a signed 32-bit integer, found -2147483649"},
      {"menuPins", R"({"path": ["a", 1], "x": 0, "y": 0})",
       "menuPins[0] dropped: `path[1]`: expected a text, found 1"},
      {"menuPins", R"({"x": 0, "y": 0})", "menuPins[0] dropped: missing member `path`"},
      {"menuPins", "7", "menuPins[0] dropped: expected an object, found 7"},
      {"settings", R"({"refresh": {"parallel": 300}})",
       "settings reset to defaults: `refresh.parallel`: expected an unsigned 8-bit integer, "
       "found 300"},
      {"settings", "5", "settings reset to defaults: expected an object, found 5"},
      {"settings", R"({"channel": "dev", "channel": "beta"})",
       "settings reset to defaults: duplicate member `channel`"},
      {"overrides", R"({"pairs": [{"ios": "ios:a:1"}]})",
       "overrides reset to defaults: missing member `pairs[0].android`"},
      {"overrides", R"([[], [], [], [], []])",
       "overrides reset to defaults: expected an object, found a list"},
  };
  for (const auto& c : cases) {
    const bool is_list =
        std::string(c.member) != "settings" && c.member != std::string("overrides");
    const std::string text = std::string(R"({"version": 2, ")") + c.member +
                             "\": " + (is_list ? "[" + std::string(c.value) + "]" : c.value) + "}";
    const StateReading reading = read(text);
    EXPECT_EQ(reading.warnings, std::vector<std::string>{c.warning}) << text;
    SavedState expected = saved_state_default();
    EXPECT_EQ(reading.state, expected) << text;
  }
}

TEST(StateReading, KeepsWhatCanBeReadInOrder) {
  const StateReading reading = read(fq::testing::read_fixture("state/damaged.json"));
  EXPECT_EQ(reading.warnings,
            (std::vector<std::string>{
                "accounts[1] dropped: `kind`: expected \"play\" or \"apple\"",
                "accounts[2] dropped: duplicate member `label`",
                "settings reset to defaults: `refresh.parallel`: expected an unsigned 8-bit "
                "integer, found 300",
                "menuPins dropped: not a list",
            }));
  const SavedState& state = reading.state;
  ASSERT_EQ(state.accounts.size(), 1u);
  EXPECT_EQ(state.accounts[0].label, "One");
  // The first of two projects with one id stays; blank names come from the path.
  ASSERT_EQ(state.projects.size(), 3u);
  EXPECT_EQ(state.projects[0].path, "/srv/games/a");
  EXPECT_EQ(state.projects[1].name, "b");
  EXPECT_EQ(state.projects[2].name, "App");
  EXPECT_EQ(state.settings, settings_default());
  EXPECT_TRUE(state.menu_pins.empty());
}

TEST(StateReading, OuterMembersGivenTwiceKeepTheLastWithAWarning) {
  const StateReading reading =
      read(R"({"version": 2, "studios": [], "settings": {"channel": "dev"}, "studios": [)"
           R"({"id": "s", "name": "n", "color": "red", "created": "c"}]})");
  EXPECT_EQ(reading.warnings,
            std::vector<std::string>{"member `studios` given twice: the last one was read"});
  EXPECT_EQ(reading.state.studios.size(), 1u);
  EXPECT_EQ(reading.state.settings.channel, "dev");
}

TEST(StateReading, NullAndMissingRecordsAreDefaultsWithoutWarning) {
  for (const char* text : {R"({"version": 2, "settings": null, "overrides": null})",
                           R"({"settings": null, "overrides": 3})",
                           R"({"version": 0, "settings": "old", "projects": {}})"}) {
    const StateReading reading = read(text);
    EXPECT_TRUE(reading.warnings.empty()) << text;
    EXPECT_EQ(reading.state, saved_state_default()) << text;
  }
  const StateReading numbered = read(R"({"version": 2, "overrides": 3})");
  EXPECT_EQ(numbered.warnings,
            std::vector<std::string>{"overrides reset to defaults: expected an object, found 3"});
}

TEST(StateReading, RefusesWhatIsNotAnObject) {
  for (const char* text : {"", "[]", "null", "\"state\"", "{\"version\": 2", "{} {}"}) {
    EXPECT_FALSE(read_state_text(text)) << text;
  }
}

TEST(StateReading, NameFromPath) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"/srv/games/b", "b"},
      {"/srv/games/b/", "b"},
      {"/srv/games/b//", "b"},
      {"b", "b"},
      {"/srv/b/.", "b"},
      {"/", "App"},
      {"", "App"},
      {"/srv/..", "App"},
      {"..", "App"},
      {".", "App"},
      {"C:\\games\\x", "C:\\games\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(name_from_path(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace fq::state
