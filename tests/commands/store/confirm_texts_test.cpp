/*
 * Pins the exact wording users see before a store method runs: the message, title and button built
 * from a method's info, its class and its dry run, and the separate dialog for console forms. The
 * shared sentences stand as constants, and each test joins them into the full expected text, so a
 * changed sentence has to be changed there as well. The later helpers build answer lines of an
 * exact length to find where a long list is cut.
 */
#include "commands/store/confirm_texts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fq::commands {
namespace {

using nlohmann::json;

const std::string kReviewDecision =
    "\n\nThis is your decision: it sends the app to the store's review. Once approved it can go "
    "live without another click (App Store: the version's release setting; Google Play: with "
    "managed publishing off). ferroquill does it only because you press the button below.";
const std::string kLiveDecision =
    "\n\nThis is your decision: it changes what users get on the store right away. ferroquill "
    "does it only because you press the button below.";
const std::string kStoreRecords =
    "This changes your store records (not public until you submit or release it).";
const std::string kReplaces = "\nIt replaces what is there now.";

// Both flags default to true, the combination that gives the store-records sentence followed by
// the one about replacing.
tool::MethodInfo method(std::string name, bool network = true, bool destructive = true) {
  tool::MethodInfo info;
  info.method = std::move(name);
  info.title = "Title";
  info.description = "What it does.";
  info.network = network;
  info.destructive = destructive;
  return info;
}

TEST(ConfirmMessage, SaysWhatTheDecisionReaches) {
  const std::string head = "Title \u00b7 Star Run\n\nWhat it does.";
  // For the owner class the method's name picks the text and the flags have no say:
  // "owner.play_production" with both flags off still gets the review text. Names match in full,
  // so "owner.apple_submitx" falls back to the text about live changes. For the write class the
  // network flag picks store records or local files, and the destructive flag adds the line about
  // replacing.
  const struct {
    tool::MethodInfo info;
    tool::MethodClass kind;
    std::string message;
  } rows[] = {
      {method("owner.apple_submit"), tool::MethodClass::owner, head + kReviewDecision},
      {method("owner.apple_resubmit"), tool::MethodClass::owner, head + kReviewDecision},
      {method("owner.apple_iap_submit"), tool::MethodClass::owner, head + kReviewDecision},
      {method("owner.play_production", false, false), tool::MethodClass::owner,
       head + kReviewDecision},
      {method("owner.play_rollout"), tool::MethodClass::owner, head + kLiveDecision},
      {method("owner.apple_submitx"), tool::MethodClass::owner, head + kLiveDecision},
      // A method announced without flags is taken to reach the store and to replace.
      {tool::MethodInfo{"listing.set", "Title", "What it does.", "write"}, tool::MethodClass::write,
       head + "\n\n" + kStoreRecords + kReplaces},
      {method("apple.upload", true, false), tool::MethodClass::write,
       head + "\n\n" + kStoreRecords},
      {method("project.edit", false, true), tool::MethodClass::write,
       head + "\n\nThis changes local files only." + kReplaces},
      {method("apple.build", false, false), tool::MethodClass::write,
       head + "\n\nThis changes local files only."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(confirm_message(row.info, row.kind, "Star Run"), row.message) << row.info.method;
  }
}

TEST(ConfirmLabels, OwnerActionsNameTheMethodOnTheButton) {
  // An owner action repeats its title on the button, so the user confirms that very action; a
  // write keeps the title in the heading and shows a plain "Apply".
  EXPECT_EQ(confirm_labels(tool::MethodClass::owner, "Staged rollout"),
            (ConfirmLabels{"Owner action: Staged rollout", "Yes: Staged rollout"}));
  EXPECT_EQ(confirm_labels(tool::MethodClass::write, "Change the live listing"),
            (ConfirmLabels{"Apply: Change the live listing", "Apply"}));
}

TEST(ConfirmDialog, ShowsTheDryRunsCommandAndTheEndOfItsOutput) {
  const std::string head = "Title \u00b7 App\n\nWhat it does.\n\n" + kStoreRecords + kReplaces;
  // Blank lines, and lines of spaces alone, drop out of the output: "one", an empty line, two
  // spaces and "two" are shown as two lines.
  EXPECT_EQ(
      confirm_dialog(method("listing.set"), tool::MethodClass::write, "App",
                     {{"ok", true},
                      {"command", "ferroquill listing set --dry-run"},
                      {"output", "one\n\n  \ntwo\n"}}),
      (ConfirmDialog{"Apply: Title",
                     head + "\n\nDry run (ferroquill listing set --dry-run):\none\ntwo", "Apply"}));
  // Members that are no texts show as nothing.
  EXPECT_EQ(
      confirm_dialog(method("owner.play_rollout"), tool::MethodClass::owner, "App",
                     {{"ok", true}, {"command", 5}, {"output", json::array()}}),
      (ConfirmDialog{"Owner action: Title",
                     "Title \u00b7 App\n\nWhat it does." + kLiveDecision + "\n\nDry run ():\n",
                     "Yes: Title"}));
}

const std::string kConsoleHeader =
    " \u00b7 Star Run\n\nA browser window opens on the console page. It uses ferroquill's own "
    "browser profile: the first time, sign in there yourself (ferroquill never types passwords); "
    "the sign-in is kept for the next runs. Your own Chrome's cookies are never copied (Google "
    "ties them to your device and could sign you out). ferroquill opens the form, fills the "
    "fields below and marks the ones you answer.\n\nConsole pages change. This is AI-assisted: "
    "review every field in the browser and press the final button (Publish, Submit, Save or "
    "Create) yourself. ferroquill moves through the pages for you and never submits or "
    "publishes; App Privacy answers stay a draft until you press Publish.\n";

TEST(ConsoleFormDialog, ListsTheFilledFieldsAndTheUsersOwn) {
  // An answer counts as certain only with a true boolean. "Chat" has the text "true", so it is
  // left to the user and its value is not shown.
  const json form = {{"title", "Age rating"},
                     {"uncertain", 7},
                     {"answers",
                      {{{"label", "Violence"}, {"certain", true}, {"value", "Mild"}},
                       {{"label", "Gambling"}, {"certain", false}, {"value", "None"}},
                       {{"label", "Chat"}, {"certain", "true"}, {"value", "Yes"}}}}};
  // The count is the tool's, not the number of lines the user answers.
  EXPECT_EQ(console_form_dialog("Star Run", form),
            (ConfirmDialog{"Fill in console: Age rating",
                           "Age rating" + kConsoleHeader +
                               "\nAnswers (7 for you):\n- Violence: Mild\n- Gambling: you answer "
                               "this\n- Chat: you answer this\n",
                           "Open the browser"}));
  // console.fill takes this dialog from the dry run's data.
  EXPECT_EQ(confirm_dialog(method("console.fill"), tool::MethodClass::write, "Star Run",
                           {{"ok", true}, {"data", form}}),
            console_form_dialog("Star Run", form));
}

TEST(ConsoleFormDialog, MissingOrOddMembersReadAsNothing) {
  const std::string none =
      "\nAnswers (0 for you):\n- (no answers from the config: every "
      "field is yours)\n";
  // The rows cover a form that is null or a list, a title that is a number, answers that are no
  // object list, and counts that are negative or fractional in type, such as 1.0, which read as 0.
  // In the last row the bare 5 becomes a line without a label that the user answers, while the
  // entry marked certain shows neither its numeric label nor its numeric value.
  const struct {
    json form;
    std::string message;
  } rows[] = {
      {nullptr, "Console form" + kConsoleHeader + none},
      {json::array({{{"title", "T"}}}), "Console form" + kConsoleHeader + none},
      {{{"title", 3}, {"answers", json::array()}, {"uncertain", -1}},
       "Console form" + kConsoleHeader + none},
      {{{"title", "T"}, {"answers", {{"label", "x"}}}, {"uncertain", 1.0}},
       "T" + kConsoleHeader + none},
      {{{"answers", {5, {{"label", 2}, {"certain", true}, {"value", 9}}}}, {"uncertain", 2}},
       "Console form" + kConsoleHeader + "\nAnswers (2 for you):\n- : you answer this\n- : \n"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(console_form_dialog("Star Run", row.form).message, row.message) << row.form;
  }
  EXPECT_EQ(console_form_dialog("Star Run", nullptr).title, "Fill in console: Console form");
}

// An answer line "- {label}: you answer this" of the given length in characters, written with
// two-byte characters so that a cut counting bytes would show.
std::string label_for_line(std::size_t chars) {
  std::string label;
  // The fixed parts of the line take 19 characters: 2 for the dash and space before the label and
  // 17 for ": you answer this". A length of 20 leaves one letter for the label. Lengths below 19
  // must not be passed, as the unsigned subtraction would wrap around to a huge count.
  for (std::size_t i = 0; i < chars - 19; ++i) label += "\u00e9";
  return label;
}

json form_of_lines(const std::vector<std::size_t>& line_chars) {
  json answers = json::array();
  // The answers carry no "certain" member, so each is shown as one the user answers, which gives
  // the line its known length.
  for (const std::size_t chars : line_chars) answers.push_back({{"label", label_for_line(chars)}});
  return {{"answers", answers}};
}

std::string answer_part(const json& form) {
  const std::string message = console_form_dialog("Star Run", form).message;
  // Skips the 10 characters of the searched text, line feed included, so what remains starts at
  // the first answer line.
  return message.substr(message.find("for you):\n") + 10);
}

std::string line(std::size_t chars) {
  // The line feed comes on top of the given length, so line(100) is 101 characters long.
  return "- " + label_for_line(chars) + ": you answer this\n";
}

TEST(ConsoleFormDialog, CutsTheAnswersAt2400Characters) {
  // Joined lines count with their line feeds; the next line's own characters without.
  EXPECT_EQ(answer_part(form_of_lines({2400, 20})), line(2400) + "(1 more in the app)\n");
  // The first line alone is one character over the limit, so no line is shown and all three are
  // counted as left out.
  EXPECT_EQ(answer_part(form_of_lines({2401, 20, 20})), "(3 more in the app)\n");
  // 1199 characters and a line feed make 1200, and the next 1200 bring it to exactly 2400, which
  // still fits. In the case after this one, 1201 brings it to 2401 and the second line is dropped.
  EXPECT_EQ(answer_part(form_of_lines({1199, 1200, 20})),
            line(1199) + line(1200) + "(1 more in the app)\n");
  EXPECT_EQ(answer_part(form_of_lines({1199, 1201})), line(1199) + "(1 more in the app)\n");
  // Nothing after the cut is shown, not even a shorter line.
  std::vector<std::size_t> many(30, 100);
  // This is the line right after the first one cut. It would fit by itself, as 2323 and 20 make
  // 2343, so it shows that the list ends at the first line that does not fit.
  many[24] = 20;
  std::string shown;
  for (int i = 0; i < 23; ++i) shown += line(100);
  EXPECT_EQ(answer_part(form_of_lines(many)), shown + "(7 more in the app)\n");
}

}  // namespace
}  // namespace fq::commands
