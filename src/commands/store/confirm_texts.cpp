/*
 * Builds the title, message and button label of the dialogs that ask the user before a method is
 * carried out. The paths part in confirm_dialog: "console.fill" gets the text about the browser
 * form with its list of answers, while other methods get their description, a sentence on their
 * effect and the output of the dry run. Members of the JSON are read leniently, so one that is
 * absent or of another type falls back to a default instead of failing the dialog.
 */
#include "commands/store/confirm_texts.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "util/json_member.hpp"
#include "util/output_tail.hpp"
#include "util/utf8.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;

constexpr std::string_view kDot = " \u00b7 ";

// Owner methods that send the app to review: once approved, the store may put them live
// without another click.
constexpr std::array<std::string_view, 4> kReviewMethods = {
    "owner.apple_submit", "owner.apple_resubmit", "owner.apple_iap_submit",
    "owner.play_production"};

constexpr std::string_view kReviewDecision =
    "\n\nThis is your decision: it sends the app to the store's review. Once approved it can go "
    "live without another click (App Store: the version's release setting; Google Play: with "
    "managed publishing off). ferroquill does it only because you press the button below.";
constexpr std::string_view kLiveDecision =
    "\n\nThis is your decision: it changes what users get on the store right away. ferroquill "
    "does it only because you press the button below.";
// No line break leads this text or kLocalFiles, because confirm_message adds the blank line before
// them; the two decision texts above carry their own.
constexpr std::string_view kStoreRecords =
    "This changes your store records (not public until you submit or release it).";
constexpr std::string_view kLocalFiles = "This changes local files only.";
constexpr std::string_view kReplaces = "\nIt replaces what is there now.";

constexpr std::string_view kConsoleBrowser =
    "A browser window opens on the console page. It uses ferroquill's own browser profile: the "
    "first time, sign in there yourself (ferroquill never types passwords); the sign-in is kept "
    "for the next runs. Your own Chrome's cookies are never copied (Google ties them to your "
    "device and could sign you out). ferroquill opens the form, fills the fields below and marks "
    "the ones you answer.";
constexpr std::string_view kConsoleNotice =
    "Console pages change. This is AI-assisted: review every field in the browser and press the "
    "final button (Publish, Submit, Save or Create) yourself. ferroquill moves through the pages "
    "for you and never submits or publishes; App Privacy answers stay a draft until you press "
    "Publish.";
constexpr std::string_view kNoAnswers = "- (no answers from the config: every field is yours)";
// A dialog cannot scroll: longer answer lists are cut and counted.
constexpr std::size_t kMaxAnswerChars = 2400;

// The member's text, or the fallback when the value is no object or the member no text.
std::string text_or(const json& value, const char* name, std::string_view fallback = {}) {
  const std::string* text = util::text_member(value, name);
  return text ? *text : std::string(fallback);
}

// Only the JSON boolean counts: the text "true" and the number 1 both give false.
bool is_true(const json& value, const char* name) {
  if (!value.is_object()) return false;
  const auto found = value.find(name);
  return found != value.end() && found->is_boolean() && found->get<bool>();
}

// The count as the form states it, not worked out from the answers. An absent, negative or
// fractional value gives 0.
std::uint64_t uncertain_count(const json& form) {
  if (!form.is_object()) return 0;
  const auto found = form.find("uncertain");
  if (found == form.end()) return 0;
  if (found->is_number_unsigned()) return found->get<std::uint64_t>();
  // The JSON library stores a parsed 3 as unsigned, but a value set from a C++ int as signed, so a
  // valid count can arrive either way.
  if (found->is_number_integer() && found->get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(found->get<std::int64_t>());
  }
  return 0;
}

std::vector<std::string> answer_lines(const json& form) {
  std::vector<std::string> lines;
  const json* answers = nullptr;
  if (form.is_object()) {
    const auto found = form.find("answers");
    if (found != form.end() && found->is_array()) answers = &*found;
  }
  // An absent list, a value that is no array and an empty array all end in the same line, so the
  // dialog's answer section is not left blank.
  if (answers == nullptr || answers->empty()) return {std::string(kNoAnswers)};
  for (const json& answer : *answers) {
    const std::string label = text_or(answer, "label");
    // Without a `certain` of true the value is left out, even where the form has one, and the
    // field is shown as the user's to answer.
    lines.push_back(is_true(answer, "certain") ? "- " + label + ": " + text_or(answer, "value")
                                               : "- " + label + ": you answer this");
  }
  return lines;
}

// Lines are kept whole and measured in Unicode scalars, not bytes. Three lines of 1000, 1000 and
// 500 show how: the first two take 1001 each with their line breaks, and 2002 + 500 is over 2400,
// so the text ends with "(1 more in the app)". That note is not counted against the limit.
std::string joined_within_limit(const std::vector<std::string>& lines) {
  std::string joined;
  std::size_t joined_chars = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t line_chars = util::count_scalars(lines[i]);
    if (joined_chars + line_chars > kMaxAnswerChars) {
      joined += "(" + std::to_string(lines.size() - i) + " more in the app)\n";
      break;
    }
    joined += lines[i];
    joined += '\n';
    joined_chars += line_chars + 1;
  }
  return joined;
}

}  // namespace

std::string confirm_message(const tool::MethodInfo& info, tool::MethodClass method_kind,
                            std::string_view app_name) {
  std::string message = info.title;
  message += kDot;
  message += app_name;
  message += "\n\n";
  message += info.description;
  // Owner methods return from this branch, so their message says nothing of `network` or
  // `destructive`. One that is not in kReviewMethods gets the text about an immediate change; a
  // new method that sends the app to review must be added to that list.
  if (method_kind == tool::MethodClass::owner) {
    bool review = false;
    for (const std::string_view method : kReviewMethods) review = review || info.method == method;
    message += review ? kReviewDecision : kLiveDecision;
    return message;
  }
  message += "\n\n";
  message += info.network ? kStoreRecords : kLocalFiles;
  if (info.destructive) message += kReplaces;
  return message;
}

// For the title "Set price", an owner method gives "Owner action: Set price" with the button "Yes:
// Set price"; other methods give "Apply: Set price" with plain "Apply".
ConfirmLabels confirm_labels(tool::MethodClass method_kind, std::string_view method_title) {
  const std::string title(method_title);
  if (method_kind == tool::MethodClass::owner) return {"Owner action: " + title, "Yes: " + title};
  return {"Apply: " + title, "Apply"};
}

// A null form still makes a complete dialog: the title falls back to "Console form", the count is
// 0 and the answers are the single line of kNoAnswers.
ConfirmDialog console_form_dialog(std::string_view app_name, const json& form) {
  const std::string form_title = text_or(form, "title", "Console form");
  std::string message = form_title;
  message += kDot;
  message += app_name;
  message += "\n\n";
  message += kConsoleBrowser;
  message += "\n\n";
  message += kConsoleNotice;
  message += "\n\nAnswers (" + std::to_string(uncertain_count(form)) + " for you):\n";
  message += joined_within_limit(answer_lines(form));
  return {"Fill in console: " + form_title, std::move(message), "Open the browser"};
}

ConfirmDialog confirm_dialog(const tool::MethodInfo& info, tool::MethodClass method_kind,
                             std::string_view app_name, const json& dry_run) {
  // Matched by name before the class is looked at, so `method_kind` has no effect on this method's
  // dialog.
  if (info.method == "console.fill") {
    // For this method the dry run's "data" member is the form itself. `find` gives end() also when
    // `dry_run` is no object, and a null form is then passed on.
    const auto data = dry_run.find("data");
    return console_form_dialog(app_name, data == dry_run.end() ? json() : *data);
  }
  std::string message = confirm_message(info, method_kind, app_name);
  message += "\n\nDry run (" + text_or(dry_run, "command") + "):\n";
  message += util::output_tail(text_or(dry_run, "output"));
  auto labels = confirm_labels(method_kind, info.title);
  return {std::move(labels.title), std::move(message), std::move(labels.ok_label)};
}

}  // namespace fq::commands
