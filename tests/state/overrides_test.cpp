/*
 * Checks how the override record is read from JSON and written back. read_overrides turns a parsed
 * object into five lists, and record_json writes them in a fixed order. Missing lists become empty
 * and unknown members are dropped, but one value of the wrong shape fails the whole record. The
 * helper parsed supplies the JSON, and read_failure turns the thrown error into text that can be
 * compared.
 */
#include "state/overrides.hpp"

#include <gtest/gtest.h>

#include "record_test_support.hpp"
#include "util/json_document.hpp"

namespace fq::state {
namespace {

TEST(Overrides, EmptyRecordInCompactForm) {
  // Empty lists are written out, not left out, although reading does not require them.
  EXPECT_EQ(util::compact_text(record_json(Overrides{})),
            R"({"pairs":[],"unpairs":[],"links":[],"appStudio":[],"ignored":[]})");
  EXPECT_EQ(read_overrides(parsed("{}")), Overrides{});
}

TEST(Overrides, KeepsOrderAndDuplicatesAndSkipsUnknownMembers) {
  const Overrides read = read_overrides(parsed(R"({
      "pairs": [{"ios": "ios:a:1", "android": "android:b:x"}, {"ios": "ios:a:1", "android": "android:b:x"}],
      "links": [{"key": "ios:a:2", "project": "p1", "note": "extra"}],
      "appStudio": [{"key": "project:p1", "studio": "s1"}],
      "ignored": ["project:p1:ios", "anything at all"],
      "future": true})"));
  // The repeated pair stays twice, and "anything at all" is kept as an ignored key: the reader
  // checks the shape, not the meaning. The members "note" and "future" have no place here, so they
  // are also absent from the text written below.
  const Overrides expected{
      .pairs = {{"ios:a:1", "android:b:x"}, {"ios:a:1", "android:b:x"}},
      .unpairs = {},
      .links = {{"ios:a:2", "p1"}},
      .app_studio = {{"project:p1", "s1"}},
      .ignored = {"project:p1:ios", "anything at all"},
  };
  EXPECT_EQ(read, expected);
  EXPECT_EQ(util::compact_text(record_json(read)),
            R"({"pairs":[{"ios":"ios:a:1","android":"android:b:x"},{"ios":"ios:a:1",)"
            R"("android":"android:b:x"}],"unpairs":[],"links":[{"key":"ios:a:2","project":"p1"}],)"
            R"("appStudio":[{"key":"project:p1","studio":"s1"}],"ignored":["project:p1:ios",)"
            R"("anything at all"]})");
}

TEST(Overrides, WrongShapesFailTheWholeReading) {
  // The message gives the path to the fault, with indexes counted from 0: in ["app:x", 7] the
  // second entry is `ignored[1]`. Numbers and null are quoted as they are, lists and objects only
  // by their type. A repeated member is refused, even when both values are equal.
  const struct {
    const char* text;
    const char* failure;
  } cases[] = {
      {R"({"pairs": [{"ios": "ios:a:1"}]})", "missing member `pairs[0].android`"},
      {R"({"unpairs": [{"ios": "ios:a:1", "android": null}]})",
       "`unpairs[0].android`: expected a text, found null"},
      {R"({"links": [{"key": "k", "project": "p", "key": "k2"}]})",
       "duplicate member `links[0].key`"},
      {R"({"links": {}})", "`links`: expected a list, found an object"},
      {R"({"appStudio": [["project:p1", "s1"]]})",
       "`appStudio[0]`: expected an object, found a list"},
      {R"({"ignored": ["app:x", 7]})", "`ignored[1]`: expected a text, found 7"},
      {R"({"ignored": null})", "`ignored`: expected a list, found null"},
      {R"({"pairs": [], "pairs": []})", "duplicate member `pairs`"},
      {"[]", "expected an object, found a list"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_failure(read_overrides, c.text), c.failure) << c.text;
}

}  // namespace
}  // namespace fq::state
