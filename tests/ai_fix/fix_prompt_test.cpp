/*
 * Checks the text handed to the assistant: how pieces of it are clipped, what it says word for
 * word, which evidence it names and which findings are refused. One helper builds a valid finding,
 * and the tests change single parts of their own copy, so that a failure points at the part
 * changed.
 */
#include "ai_fix/fix_prompt.hpp"

#include <gtest/gtest.h>

#include "ai_fix/clip_text.hpp"

namespace fq::ai_fix {
namespace {

// Each control character becomes one blank, so DEL and the two-byte U+0085 in the second row leave
// two. The ends are trimmed, wide Unicode spaces included. The limit counts characters, not bytes:
// three two-byte letters with limit 2 keep four bytes. The dots come on top of the limit, and a
// blank just before them stays, as in "ab ...".
TEST(ClipText, BlanksControlsTrimsAndCutsByCharacters) {
  const struct {
    std::string text;
    std::size_t limit;
    std::string clipped;
  } rows[] = {
      {"  a\tb\n", 10, "a b"},
      {"a\x7f\xc2\x85z", 10, "a  z"},
      {"abcdef", 6, "abcdef"},
      {"abcdef", 3, "abc..."},
      {"\xc3\xa7\xc3\xa7\xc3\xa7", 2, "\xc3\xa7\xc3\xa7..."},
      {"ab  cd", 3, "ab ..."},
      {"\xe2\x80\x83 x \xe3\x80\x80", 5, "x"},
      {"", 5, ""},
  };
  for (const auto& row : rows) EXPECT_EQ(clip_text(row.text, row.limit), row.clipped) << row.text;
}

AiFinding finding() {
  return {.rule = "play-data_safety-1",
          .guideline = "User Data",
          .store = "play",
          .title = "The app reads contacts without a declared purpose",
          .evidence = {{"src/Contacts.kt", 12, "  val c = read()  "}, {"app.json", 3, "   "}},
          .fix = "Remove the contacts read.",
          .skill = "data_safety"};
}

// The whole text is compared, so a change of wording has to be made here too. The evidence covers
// both forms of an entry: a snippet is trimmed and put in parentheses, while one of blanks only
// leaves just "app.json:3".
TEST(FixPrompt, IsTheExactTextTheAssistantGets) {
  const auto prompt = build_ai_fix_prompt(finding());
  ASSERT_TRUE(prompt.ok()) << prompt.error();
  EXPECT_EQ(prompt.value(),
            "Fix one Google Play rejection risk that `ferroquill scan` found in this app folder.\n"
            "\n"
            "Finding (play-data_safety-1, User Data): The app reads contacts without a declared "
            "purpose\n"
            "Evidence:\n"
            "- src/Contacts.kt:12  (val c = read())\n"
            "- app.json:3\n"
            "Suggested fix: Remove the contacts read.\n"
            "Background: the ferroquill skill \"data_safety\" covers this topic.\n"
            "\n"
            "Rules:\n"
            "- Change only what this finding needs, in as few files and lines as possible. No "
            "refactoring, reformatting or unrelated edits.\n"
            "- Only read and edit files in this folder. Do not run commands, install packages, "
            "use the network, commit or push.\n"
            "- Never invent an answer only the owner can give (export compliance, Data safety, "
            "App Privacy, age rating, a purpose the app does not have). If the fix needs one, "
            "change nothing and say what the owner must decide.\n"
            "- Keep the project's style (indentation, quoting, file format).\n"
            "- When done, say in one to three lines what you changed and why.\n");
}

// Paths that leave the folder or carry a colon are dropped before the entries are counted. The two
// bad ones at the front therefore use up no place: of f0 to f5 the first five remain, and only f5
// is over the limit.
TEST(FixPrompt, EvidenceKeepsFiveSafeEntries) {
  AiFinding apple = finding();
  apple.store = "apple";
  apple.evidence = {{"../secret", 1, std::nullopt}, {"C:x", 2, std::nullopt}};
  for (int i = 0; i < 6; ++i) apple.evidence.push_back({"f" + std::to_string(i), 7, std::nullopt});
  const auto prompt = build_ai_fix_prompt(apple);
  ASSERT_TRUE(prompt.ok());
  EXPECT_NE(prompt.value().find("Fix one App Store rejection"), std::string::npos);
  EXPECT_NE(prompt.value().find("Evidence:\n- f0:7\n- f1:7\n- f2:7\n- f3:7\n- f4:7\nSuggested"),
            std::string::npos)
      << prompt.value();

  // An absolute path is dropped too. With no usable entry left, the prompt tells the assistant to
  // find the place itself instead of showing an empty list.
  apple.evidence = {{"/abs", 1, "x"}};
  EXPECT_NE(build_ai_fix_prompt(apple).value().find(
                "Evidence:\n- (no file named: find where it lives first)\nSuggested"),
            std::string::npos);
}

// The limits are inclusive, so the rows come in pairs: a rule of 64 characters passes and one of
// 65 does not, and likewise 2000 and 2001 for the title, 4000 and 4001 for the fix, 20 and 21 for
// the evidence. An empty title gets the same error as one that is too long.
TEST(FixPrompt, RefusesFindingsOutsideTheLimits) {
  const struct {
    void (*change)(AiFinding&);
    std::string error;  // empty: accepted
  } rows[] = {
      {[](AiFinding& f) { f.rule = "a.b"; }, "bad rule or skill"},
      {[](AiFinding& f) { f.rule = "a b"; }, "bad rule or skill"},
      {[](AiFinding& f) { f.rule = std::string(65, 'r'); }, "bad rule or skill"},
      {[](AiFinding& f) { f.rule = std::string(64, 'r'); }, ""},
      {[](AiFinding& f) { f.skill = ""; }, "bad rule or skill"},
      {[](AiFinding& f) { f.store = "Play"; }, "bad store"},
      {[](AiFinding& f) { f.title = ""; }, "finding too long"},
      {[](AiFinding& f) { f.title = std::string(2000, 't'); }, ""},
      {[](AiFinding& f) { f.title = std::string(2001, 't'); }, "finding too long"},
      {[](AiFinding& f) { f.fix = std::string(4000, 'f'); }, ""},
      {[](AiFinding& f) { f.fix = std::string(4001, 'f'); }, "finding too long"},
      {[](AiFinding& f) { f.guideline = std::string(201, 'g'); }, "finding too long"},
      {[](AiFinding& f) { f.evidence.resize(20); }, ""},
      {[](AiFinding& f) { f.evidence.resize(21); }, "finding too long"},
      // Identifiers are checked before the store.
      {[](AiFinding& f) {
         f.rule = "x!";
         f.store = "none";
       },
       "bad rule or skill"},
  };
  for (const auto& row : rows) {
    AiFinding changed = finding();
    row.change(changed);
    const auto prompt = build_ai_fix_prompt(changed);
    // An accepted prompt counts as an empty error, so one comparison covers both outcomes.
    EXPECT_EQ(prompt.ok() ? std::string() : prompt.error(), row.error);
  }
}

}  // namespace
}  // namespace fq::ai_fix
