/*
 * Plans, and on request applies, edits to store listing texts and to replies to user reviews, all
 * inside the app's JSON document. Each effect validates its arguments, puts lines, a diff and
 * blockers into the outcome, and changes the document only when input.apply is set. Replies pass
 * through a fixed course: drafted from an unanswered review, optionally rewritten, approved, then
 * sent. Drafts and reviews share no id; they are paired by the file name that draft_file computes
 * from the review, so that name must come out the same at each step.
 */
#include <algorithm>
#include <span>
#include <string>

#include "methods/counted.hpp"
#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"
#include "store/listing_model.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

// Both limits are counted in code points, not bytes, and are inclusive: a Play reply of 350 passes
// and one of 351 gets an error.
constexpr std::size_t kPlayReplyLimit = 350;
constexpr std::size_t kAppleReplyLimit = 5970;

const FieldRule* rule_for(std::span<const FieldRule> rules, std::string_view field) {
  for (const auto& rule : rules) {
    if (rule.field == field) return &rule;
  }
  return nullptr;
}

// Quotes a text for a diff line, cut to 60 code points. The cut falls between UTF-8 characters, so
// a shortened text stays valid for the JSON output.
std::string shown_text(const std::string& text) {
  constexpr std::size_t kShown = 60;
  if (code_points(text) <= kShown) return "\"" + text + "\"";
  std::size_t bytes = 0;
  for (std::size_t points = 0; bytes < text.size() && points < kShown; ++points) {
    // Takes one lead byte, then its continuation bytes (10xxxxxx). For "é", bytes C3 A9, the loop
    // steps over C3 and then A9, because A9 & C0 is 80, so two bytes count as one point.
    do ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80);
  }
  return "\"" + text.substr(0, bytes) + "...\"";
}

// A reply is one line of the run's output: its line breaks become spaces.
std::string one_line(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// "the 2-star review "Crashes on the boss" (starrun-1001)": what the owner recognises it by.
std::string review_named(const json& review) {
  std::string named = "the ";
  if (const auto rating = integer_member(review, "rating")) {
    named += std::to_string(*rating) + "-star ";
  }
  named += "review ";
  if (const std::string title = text_or_empty(review, "title"); !title.empty()) {
    named += "\"" + one_line(title) + "\" ";
  }
  return named + "(" + text_or_empty(review, "id") + ")";
}

// The file name of a review's draft: store, "-", the id with unusual characters as "_".
std::string draft_file(const json& review) {
  // With store "play", the id "gp:A/1" gives ".ferroquill/replies/play-gp_A_1.md". Replacement
  // works byte by byte, so a two-byte character becomes two underscores, and the cut at 120 can't
  // split a character because only ASCII is left by then.
  std::string id = text_or_empty(review, "id");
  for (char& c : id) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
    if (!kept) c = '_';
  }
  return ".ferroquill/replies/" + text_or_empty(review, "store") + "-" + id.substr(0, 120) + ".md";
}

// The draft named by "file" (its path or only its file name), or nullptr.
json* find_draft(json& app, const std::string& file) {
  if (file.empty() || !app.contains("drafts") || !app["drafts"].is_array()) return nullptr;
  for (auto& draft : app["drafts"]) {
    const std::string path = text_or_empty(draft, "file");
    // The added slash makes a bare name match a whole path component: "play-7.md" finds
    // ".ferroquill/replies/play-7.md", while "7.md" does not. The returned pointer refers into the
    // drafts array, so adding a draft may invalidate it.
    if (path == file || path.ends_with("/" + file)) return &draft;
  }
  return nullptr;
}

// Checks a reply text. An "error" issue later stops approve_reply, while a "warn" is only recorded
// with the draft.
json reply_issues(const std::string& store, const std::string& reply) {
  json issues = json::array();
  const std::size_t limit = store == "play" ? kPlayReplyLimit : kAppleReplyLimit;
  if (code_points(reply) > limit) {
    issues.push_back({{"level", "error"},
                      {"msg", "longer than the store allows (" + std::to_string(limit) + ")"}});
  }
  if (reply.find('@') != std::string::npos) {
    issues.push_back({{"level", "warn"}, {"msg", "looks like it holds an e-mail address"}});
  }
  return issues;
}

bool has_errors(const json& issues) {
  for (const auto& issue : issues) {
    if (text_member(issue, "level") == "error") return true;
  }
  return false;
}

// Finds the review a draft answers by computing each review's draft file name again and comparing
// it. The result points into the document, so send_reply can write the published reply through it.
json* review_of(json& app, const json& draft) {
  for (auto& review : app["reviews"]) {
    if (draft_file(review) == text_or_empty(draft, "file")) return &review;
  }
  return nullptr;
}

}  // namespace

// Replaces texts of one language in one store's listing. All fields are checked before the first
// is written, so one bad field leaves the whole listing unchanged.
EffectOutcome set_live_listing(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const std::string store = text_or_empty(input.args, "store");
  const std::string lang = text_or_empty(input.args, "lang");
  if (store != "play" && store != "apple") {
    out.error = "store: play or apple";
    return out;
  }
  if (!(store == "play" ? input.view.play : input.view.apple).readable()) {
    out.error = "this app's " + store + " listing cannot be changed with these keys";
    return out;
  }
  // Parsing runs without exceptions: malformed or absent text yields a discarded value, which is
  // not an object and so ends in the "fields" error below. `current` is a copy, so the diff shows
  // the old texts.
  const json fields = json::parse(text_or_empty(input.args, "fields"), nullptr, false);
  const json current = object_member(object_member(object_member(app, "listings"), store), lang);
  if (!fields.is_object() || fields.empty()) {
    out.error = "fields: a JSON object of field names and texts";
    return out;
  }
  // Also stops a mistyped language from being created by the chained [] in the apply step.
  if (current.empty()) {
    out.error = "the " + store + " listing has no language " + lang;
    return out;
  }
  const auto rules = store == "play" ? play_fields() : apple_fields();
  json diff = json::array();
  for (const auto& [field, value] : fields.items()) {
    const FieldRule* rule = rule_for(rules, field);
    if (rule == nullptr || !value.is_string()) {
      out.error = field + " is not a text field of the " + store + " listing";
      return out;
    }
    if (code_points(value.get<std::string>()) > rule->limit) {
      out.error = field + " is longer than " + std::to_string(rule->limit) + " characters";
      return out;
    }
    const std::string line = lang + " " + field + ": " + shown_text(text_or_empty(current, field)) +
                             " -> " + shown_text(value.get<std::string>());
    out.say(store, line);
    diff.push_back(line);
  }
  if (input.apply) {
    for (const auto& [field, value] : fields.items()) app["listings"][store][lang][field] = value;
  }
  out.data = {{"diff", std::move(diff)}, {"blockers", json::array()}};
  return out;
}

// Adds a draft with a standard text for each review that has neither a published reply nor a
// draft. Existing drafts are skipped, so running it again doesn't overwrite edited texts or
// approvals.
EffectOutcome draft_replies(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  json drafts = json::array();
  for (const auto& review : array_member(app, "reviews")) {
    const json* reply = member(review, "reply");
    const std::string file = draft_file(review);
    // A reply that is present but null counts as unanswered.
    if ((reply != nullptr && !reply->is_null()) || find_draft(app, file) != nullptr) continue;
    const std::string store = text_or_empty(review, "store");
    const std::string text =
        "Thank you for taking the time to write. We read every review and "
        "will look into this for the next update.";
    // A null "sent" marks a draft as unpublished; send_reply replaces it with the time of sending.
    drafts.push_back({{"file", file},
                      {"reply", text},
                      {"issues", reply_issues(store, text)},
                      {"approved", false},
                      {"sent", nullptr}});
    out.say("local", "draft " + file);
  }
  if (drafts.empty()) out.say("local", "every review has a reply or a draft");
  // The diff holds only the number of drafts; their file names are in the lines said above. It
  // must be built before the apply step, which moves the drafts away.
  out.data = {
      {"diff",
       json::array({counted(static_cast<std::int64_t>(drafts.size()), "new draft", "new drafts")})},
      {"blockers", json::array()}};
  if (input.apply) {
    for (auto& draft : drafts) app["drafts"].push_back(std::move(draft));
  }
  return out;
}

// Replaces a draft's text. Saving removes the approval, because that was given to the earlier
// wording, and checks the new text again so that approve_reply doesn't judge by outdated issues.
EffectOutcome save_reply(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const std::string file = text_or_empty(input.args, "file");
  std::string text = text_or_empty(input.args, "text");
  // For a text of nothing but blanks, find_first_not_of returns npos and everything is erased. The
  // next search then also returns npos, and npos + 1 wraps to 0, which is harmless on the empty
  // text.
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  json* draft = find_draft(app, file);
  if (draft == nullptr) {
    out.error = "no reply draft " + file;
    return out;
  }
  if (text.empty() || text.starts_with('-')) {
    out.error = "the reply must not be empty or begin with -";
    return out;
  }
  // The lines and the diff are made before the apply step, while the draft still holds its old
  // reply.
  out.say("local", "save " + text_or_empty(*draft, "file") + " (approval removed)");
  out.data = {{"diff", json::array({shown_text(text_or_empty(*draft, "reply")) + " -> " +
                                    shown_text(text)})},
              {"blockers", json::array()}};
  if (input.apply) {
    const json* review = review_of(app, *draft);
    (*draft)["reply"] = text;
    (*draft)["approved"] = false;
    (*draft)["issues"] = reply_issues(review ? text_or_empty(*review, "store") : "", text);
  }
  return out;
}

// Sets the approval of a draft, or removes it when "undo" is true. It relies on the issues stored
// with the draft and does not check the text again.
EffectOutcome approve_reply(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const bool undo = bool_member(input.args, "undo").value_or(false);
  json* draft = find_draft(app, text_or_empty(input.args, "file"));
  if (draft == nullptr) {
    out.error = "no reply draft " + text_or_empty(input.args, "file");
    return out;
  }
  // Removing an approval skips this test, so it works even for a draft with errors.
  if (!undo &&
      (text_or_empty(*draft, "reply").empty() || has_errors(array_member(*draft, "issues")))) {
    out.blockers.push_back("the draft is empty or has errors");
  }
  out.say("local", (undo ? "remove the approval of " : "approve ") + text_or_empty(*draft, "file"));
  out.data = {{"diff", json::array({out.lines.back().second})}, {"blockers", out.blockers}};
  if (input.apply && out.blockers.empty()) (*draft)["approved"] = !undo;
  return out;
}

// Publishes an approved draft in the sample document: the review gets the reply and the draft its
// sending time. Both blockers may be reported together, and either one prevents the change.
EffectOutcome send_reply(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  json* draft = find_draft(app, text_or_empty(input.args, "file"));
  if (draft == nullptr) {
    out.error = "no reply draft " + text_or_empty(input.args, "file");
    return out;
  }
  json* review = review_of(app, *draft);
  if (review == nullptr) {
    out.error = "the review of " + text_or_empty(*draft, "file") + " is gone";
    return out;
  }
  // The comparison is with an optional, so a missing or non-boolean "approved" counts as not
  // approved.
  if (bool_member(*draft, "approved") != true) out.blockers.push_back("approve the draft first");
  if (member(*draft, "sent") && !(*draft)["sent"].is_null()) out.blockers.push_back("already sent");
  const std::string store = text_or_empty(*review, "store");
  out.say(store, "publish this reply to " + review_named(*review) + ": \"" +
                     one_line(text_or_empty(*draft, "reply")) + "\"");
  out.data = {{"diff", json::array({shown_text(text_or_empty(*draft, "reply"))})},
              {"blockers", out.blockers}};
  if (input.apply && out.blockers.empty()) {
    // One timestamp is used for both, so the draft and the review agree on when the reply went
    // out.
    const std::string now = util::utc_now_text();
    (*draft)["sent"] = now;
    (*review)["reply"] = {{"text", text_or_empty(*draft, "reply")}, {"date", now}};
  }
  return out;
}

}  // namespace fq::clisim
