/*
 * Checks a finding and then sets its values into a fixed prompt. build_ai_fix_prompt calls refusal
 * before it writes anything, since rule and skill go in as they stand. Title, guideline, fix and
 * evidence text pass through clip_text, so a line feed in them cannot start a line that reads like
 * one of the rules.
 */
#include "ai_fix/fix_prompt.hpp"

#include <algorithm>

#include "ai_fix/clip_text.hpp"
#include "ai_fix/git_queries.hpp"
#include "util/white_space.hpp"

namespace fq::ai_fix {
namespace {

// A finding may carry up to 20 entries, but the prompt lists no more than this many.
constexpr std::size_t kMaxEvidenceShown = 5;

constexpr std::string_view kRules =
    "Rules:\n"
    "- Change only what this finding needs, in as few files and lines as possible. No "
    "refactoring, reformatting or unrelated edits.\n"
    "- Only read and edit files in this folder. Do not run commands, install packages, use the "
    "network, commit or push.\n"
    "- Never invent an answer only the owner can give (export compliance, Data safety, App "
    "Privacy, age rating, a purpose the app does not have). If the fix needs one, change nothing "
    "and say what the owner must decide.\n"
    "- Keep the project's style (indentation, quoting, file format).\n"
    "- When done, say in one to three lines what you changed and why.\n";

// Gives the reason for a refusal, or none for a finding that may be used.
std::optional<std::string> refusal(const AiFinding& finding) {
  if (!is_finding_id(finding.rule) || !is_finding_id(finding.skill)) return "bad rule or skill";
  if (finding.store != "play" && finding.store != "apple") return "bad store";
  // These sizes are bytes, while the clipping below counts characters: a fix of 4000 ASCII letters
  // is accepted, then shown as its first 1500 and "...". An empty title is refused here too.
  const bool too_long = finding.title.empty() || finding.title.size() > 2000 ||
                        finding.fix.size() > 4000 || finding.guideline.size() > 200 ||
                        finding.evidence.size() > 20;
  if (too_long) return "finding too long";
  return std::nullopt;
}

std::string evidence_block(const std::vector<Evidence>& evidence) {
  std::string block;
  std::size_t taken = 0;
  for (const Evidence& entry : evidence) {
    if (taken == kMaxEvidenceShown) break;
    // A skipped entry takes no place: of seven entries with two refused paths, the other five are
    // shown.
    if (!is_safe_relative_path(entry.file)) continue;
    ++taken;
    block += "- " + entry.file + ":" + std::to_string(entry.line);
    if (entry.text && !util::is_blank(*entry.text))
      block += "  (" + clip_text(*entry.text, 200) + ")";
    block += '\n';
  }
  // Also the answer when entries were given but none had a usable path.
  if (taken == 0) return "- (no file named: find where it lives first)\n";
  return block;
}

}  // namespace

bool is_finding_id(std::string_view text) {
  // The empty text needs its own test, as all_of holds for an empty range.
  if (text.empty() || text.size() > 64) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

util::OrError<std::string> build_ai_fix_prompt(const AiFinding& finding) {
  if (auto text = refusal(finding)) return util::Failure{*text};
  // refusal has let through only "play" and "apple", so the other case is "apple".
  const std::string store = finding.store == "play" ? "Google Play" : "App Store";
  std::string prompt =
      "Fix one " + store + " rejection risk that `ferroquill scan` found in this app folder.\n\n";
  // Rule "r-1", guideline "2.1" and title "No icon" give "Finding (r-1, 2.1): No icon".
  prompt += "Finding (" + finding.rule + ", " + clip_text(finding.guideline, 200) +
            "): " + clip_text(finding.title, 600) + "\n";
  prompt += "Evidence:\n" + evidence_block(finding.evidence);
  prompt += "Suggested fix: " + clip_text(finding.fix, 1500) + "\n";
  prompt += "Background: the ferroquill skill \"" + finding.skill + "\" covers this topic.\n\n";
  prompt += kRules;
  return prompt;
}

}  // namespace fq::ai_fix
