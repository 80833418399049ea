#include "platform/leave_question.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "util/json_depth.hpp"
#include "util/json_member.hpp"

namespace fq::platform {
namespace {

// Far beyond any question the page words; a longer text is no question of ours.
constexpr std::size_t kLongestText = 1000;

std::optional<std::string> question_text(const nlohmann::json& question, std::string_view name) {
  auto text = util::trimmed_text_member(question, name);
  if (!text || text->size() > kLongestText) return std::nullopt;
  return text;
}

}  // namespace

MessageDialog leave_question(std::string_view page_value) {
  MessageDialog fallback{"Leave this page?", "Changes you made may not be saved.", "Leave", "Stay",
                         std::nullopt};
  // The parser refuses text that is not UTF-8, which the dialog could not show either, and a
  // value nested past any question's depth, which would run the parser off the stack.
  const auto question = util::parse_json_or_discarded(page_value);
  auto title = question_text(question, "title");
  auto message = question_text(question, "message");
  auto leave = question_text(question, "leave");
  auto stay = question_text(question, "stay");
  if (!title || !message || !leave || !stay) return fallback;
  return {std::move(*title), std::move(*message), std::move(*leave), std::move(*stay),
          std::nullopt};
}

}  // namespace fq::platform
