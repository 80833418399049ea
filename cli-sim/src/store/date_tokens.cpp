/*
 * Replaces date tokens in a text, or throughout a JSON value, with dates counted from a given
 * moment. The JSON overload recurses down to the strings and passes those with an opening brace
 * pair to the text overload. That one scans left to right and asks token_text what to put in place
 * of each pair.
 */
#include "store/date_tokens.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";

// The text for one token body ("date:-3"), or nothing when it is not a date token.
std::optional<std::string> token_text(std::string_view body, std::uint64_t now_seconds) {
  const bool date = body.starts_with("date:");
  if (!date && !body.starts_with("time:")) return std::nullopt;
  const std::string_view offset_text = body.substr(5);
  int days = 0;
  const auto [end, error] =
      std::from_chars(offset_text.data(), offset_text.data() + offset_text.size(), days);
  // The number must fill the whole offset, so "3d", "+3" and an empty offset are refused, as is
  // anything beyond 36500 days either way.
  if (error != std::errc() || end != offset_text.data() + offset_text.size() || days < -36500 ||
      days > 36500) {
    return std::nullopt;
  }
  // With now_seconds at 1000000, offset -3 gives 1000000 - 259200 = 740800; a moment before 1970
  // becomes 0.
  const std::int64_t moment = static_cast<std::int64_t>(now_seconds) + days * kDaySeconds;
  const std::string time = util::utc_text_from_seconds(moment > 0 ? moment : 0);
  return date ? time.substr(0, 10) : time;
}

}  // namespace

std::string expand_date_tokens(const std::string& text, std::uint64_t now_seconds) {
  std::string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find(kOpen, from);
    const std::size_t close = open == std::string::npos ? open : text.find(kClose, open);
    if (close == std::string::npos) break;
    const auto replaced =
        token_text(std::string_view(text).substr(open + 2, close - open - 2), now_seconds);
    out.append(text, from, open - from);
    if (replaced) {
      out += *replaced;
    } else {
      // An unknown token is copied with its braces, and the scan goes on behind it.
      out.append(text, open, close + 2 - open);
    }
    from = close + 2;
  }
  out.append(text, from);
  return out;
}

void expand_date_tokens(nlohmann::json& value, std::uint64_t now_seconds) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.find(kOpen) != std::string::npos) value = expand_date_tokens(text, now_seconds);
  } else if (value.is_structured()) {
    for (auto& child : value) expand_date_tokens(child, now_seconds);
  }
}

}  // namespace fq::clisim
