#include "logs/redact.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "util/ascii.hpp"
#include "util/replace_all.hpp"
#include "util/unicode_forms.hpp"
#include "util/utf8.hpp"

namespace fq::logs {
namespace {

constexpr std::string_view kRedacted = "[redacted]";
constexpr std::array<std::string_view, 11> kSecretKeywords = {
    "secret", "token",   "password",      "passwd",     "private_key", "privatekey",
    "apikey", "api_key", "authorization", "credential", "p8"};

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         util::equals_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

bool has_letter_and_digit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), is_ascii_letter) &&
         std::any_of(text.begin(), text.end(), is_ascii_digit);
}

// Tab and line feed stay; every other C0 control, DEL and the C1 controls go.
std::string drop_control_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f) continue;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      ++i;  // U+0080..U+009F, always two bytes in valid UTF-8
      continue;
    }
    out += text[i];
  }
  return out;
}

bool is_key_text_char(char c) {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '+' || c == '/' || c == '=' || c == '\\';
}

// Where a key block whose BEGIN line is missing (cut off the front of an output tail) starts:
// the key text right before its END mark, and the whole lines of key text above it. Escaped line
// breaks ("\n" in a JSON text) count as key text.
std::size_t orphan_block_start(std::string_view text, std::size_t end_mark) {
  std::size_t start = end_mark;
  while (start > 0 && is_key_text_char(text[start - 1])) --start;
  while (start > 0 && text[start - 1] == '\n') {
    std::size_t line = start - 1;
    while (line > 0 && is_key_text_char(text[line - 1])) --line;
    if (line == start - 1 || (line > 0 && text[line - 1] != '\n')) break;
    start = line;
  }
  return start;
}

std::string redact_key_blocks(std::string_view text) {
  constexpr std::string_view kBegin = "-----BEGIN";
  constexpr std::string_view kEnd = "-----END";
  constexpr std::string_view kDashes = "-----";
  constexpr std::string_view kRedactedKey = "[redacted key]";
  std::string out;
  if (const std::size_t end = text.find(kEnd);
      end != std::string_view::npos && text.substr(0, end).find(kBegin) == std::string_view::npos) {
    out.append(text.substr(0, orphan_block_start(text, end)));
    out += kRedactedKey;
    const std::size_t close = text.find(kDashes, end + kEnd.size());
    if (close == std::string_view::npos) return out;
    text.remove_prefix(close + kDashes.size());
  }
  for (;;) {
    const std::size_t begin = text.find(kBegin);
    if (begin == std::string_view::npos) break;
    out.append(text.substr(0, begin));
    out += kRedactedKey;
    const std::size_t end = text.find(kEnd, begin);
    const std::size_t close =
        end == std::string_view::npos ? end : text.find(kDashes, end + kEnd.size());
    if (close == std::string_view::npos) return out;
    text.remove_prefix(close + kDashes.size());
  }
  out.append(text);
  return out;
}

bool is_value_padding(char c) {
  return c == ' ' || c == '"' || c == '\'';
}
bool ends_value(char c) {
  return c == '\n' || c == ' ' || c == '"' || c == '&' || c == '\'' || c == ',' || c == ';' ||
         c == '}';
}

// The span of the value that follows a keyword ending at `from`, if the keyword is followed by
// ':' or '=' at all.
std::optional<std::pair<std::size_t, std::size_t>> keyword_value(std::string_view text,
                                                                 std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && (is_ascii_letter(text[i]) || is_ascii_digit(text[i]) ||
                             text[i] == '_' || text[i] == '-')) {
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  while (i < text.size() && is_value_padding(text[i])) ++i;
  if (i == text.size() || (text[i] != ':' && text[i] != '=')) return std::nullopt;
  ++i;
  while (i < text.size() && is_value_padding(text[i])) ++i;
  for (const std::string_view scheme : {std::string_view("bearer "), std::string_view("basic ")}) {
    if (starts_with_ignoring_case(text.substr(i), scheme)) {
      i += scheme.size();
      break;
    }
  }
  std::size_t end = i;
  while (end < text.size() && !ends_value(text[end])) ++end;
  if (end == i) return std::nullopt;
  return std::pair{i, end};
}

std::string redact_keyword_values(std::string_view text) {
  const std::string lower = util::ascii_lower(std::string(text));

  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (const std::string_view keyword : kSecretKeywords) {
    for (std::size_t at = lower.find(keyword); at != std::string::npos;
         at = lower.find(keyword, at + 1)) {
      if (auto span = keyword_value(text, at + keyword.size())) spans.push_back(*span);
    }
  }
  std::sort(spans.begin(), spans.end());

  std::string out;
  std::size_t copied = 0;
  for (const auto& [start, end] : spans) {
    if (start < copied) continue;
    out.append(text.substr(copied, start - copied));
    out += kRedacted;
    copied = end;
  }
  out.append(text.substr(copied));
  return out;
}

bool is_word_character(char c) {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '+' || c == '-' || c == '.' || c == '/' ||
         c == '=' || c == '@' || c == '_';
}

std::string redact_words(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_word_character(text[i])) {
      out += text[i++];
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && is_word_character(text[i])) ++i;
    out += redact_token(text.substr(start, i - start));
  }
  return out;
}

bool looks_like_email(std::string_view word) {
  const std::size_t at = word.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  const std::string_view domain = word.substr(at + 1);
  return domain.find('.') != std::string_view::npos && domain.front() != '.';
}

bool looks_like_token(std::string_view word) {
  return word.size() >= 40 && word.front() != '/' && word.front() != '~' &&
         word.find('.') == std::string_view::npos && has_letter_and_digit(word);
}

std::optional<std::string_view> long_piece(std::string_view word) {
  std::size_t start = 0;
  while (start <= word.size()) {
    std::size_t end = word.find_first_of("/.", start);
    if (end == std::string_view::npos) end = word.size();
    const std::string_view piece = word.substr(start, end - start);
    if (piece.size() >= 32 && has_letter_and_digit(piece)) return piece;
    start = end + 1;
  }
  return std::nullopt;
}

// How many bytes of the text from `at` spell the byte `wanted` as a URL may carry it: as it is (a
// blank also as "+", as forms encode it) or percent-encoded with hex digits of either case, the
// percent sign itself encoded again or not ("%2F", "%2f", "%252F"). 0 when they do not.
std::size_t url_byte_length(std::string_view text, std::size_t at, char wanted) {
  if (at >= text.size()) return 0;
  if (text[at] == wanted || (wanted == ' ' && text[at] == '+')) return 1;
  for (const std::string_view percent : {"%25", "%"}) {
    const std::size_t digits = at + percent.size();
    if (text.substr(at, percent.size()) != percent || digits + 2 > text.size()) continue;
    const int high = util::hex_value(text[digits]);
    const int low = util::hex_value(text[digits + 1]);
    if (high >= 0 && low >= 0 && high * 16 + low == static_cast<unsigned char>(wanted)) {
      return percent.size() + 2;
    }
  }
  return 0;
}

// The length of the text from `at` that spells `wanted` byte by byte as a URL may (each byte in
// its own way: encoders differ on which characters they leave alone), or 0.
std::size_t url_spelling_length(std::string_view text, std::size_t at, std::string_view wanted) {
  std::size_t end = at;
  for (const char c : wanted) {
    const std::size_t length = url_byte_length(text, end, c);
    if (length == 0) return 0;
    end += length;
  }
  return end - at;
}

// The text with every URL spelling of the home folder as "~".
std::string hide_url_spelled(std::string_view text, std::string_view home) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    if (const std::size_t length = url_spelling_length(text, at, home)) {
      out += '~';
      at += length;
    } else {
      out += text[at++];
    }
  }
  return out;
}

constexpr std::array<std::string_view, 4> kJsonSlashes = {"/", "\\/", "\\u002F", "\\u002f"};

// The text as a JSON string holds it, with "/" written as `slash`.
std::string json_escaped(std::string_view text, std::string_view slash) {
  std::string out;
  for (const char c : text) {
    if (c == '/') {
      out += slash;
      continue;
    }
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// The text JSON-escaped with each spelling of "/", its characters outside ASCII as they are or as
// "\u" escapes in either letter case.
std::vector<std::string> json_escapes(std::string_view text) {
  std::vector<std::string> escapes;
  for (const std::string_view slash : kJsonSlashes) {
    const std::string escaped = json_escaped(text, slash);
    escapes.push_back(escaped);
    for (const bool upper_hex : {false, true}) {
      escapes.push_back(util::unicode_escaped(escaped, upper_hex));
    }
  }
  return escapes;
}

// The home folder as it is, in a JSON text, and in JSON quoted inside another JSON text (a log
// line that quotes a tool's answer), where each of its escapes is escaped again.
void add_json_forms(std::string_view home, std::vector<std::string>& forms) {
  forms.emplace_back(home);
  for (const std::string& once : json_escapes(home)) {
    forms.push_back(once);
    for (const std::string_view slash : kJsonSlashes) forms.push_back(json_escaped(once, slash));
  }
}

// The home folder's JSON spellings, composed or decomposed (an accented letter as one character
// or two), the longer first: one may hold another.
std::vector<std::string> json_home_forms(const std::vector<std::string>& spellings) {
  std::vector<std::string> forms;
  for (const std::string& spelling : spellings) {
    add_json_forms(spelling, forms);
  }
  std::ranges::sort(forms, [](const auto& a, const auto& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

// The home folder as a message may carry it: composed or decomposed, each as it is, escaped in a
// JSON text, percent- or form-encoded.
std::string hide_home_folder(std::string_view text, std::string_view home) {
  while (!home.empty() && (home.back() == '/' || home.back() == '\\')) home.remove_suffix(1);
  if (home.size() <= 1) return std::string(text);
  std::string out(text);
  const auto spellings = util::composed_and_decomposed(home);
  for (const std::string& form : json_home_forms(spellings)) {
    out = util::replace_all(out, form, "~");
  }
  for (const std::string& spelling : spellings) {
    out = hide_url_spelled(out, spelling);
  }
  return out;
}

}  // namespace

std::string redact_token(std::string_view word) {
  if (looks_like_email(word)) return "[email]";
  if (looks_like_token(word)) return std::string(kRedacted);
  if (const auto piece = long_piece(word)) return util::replace_all(word, *piece, kRedacted);
  return std::string(word);
}

std::string clean_log_message(std::string_view message, const std::optional<std::string>& home) {
  std::string text = drop_control_characters(util::to_utf8_lossy(message));
  if (home) text = hide_home_folder(text, *home);
  text = redact_key_blocks(text);
  text = redact_keyword_values(text);
  return redact_words(text);
}

}  // namespace fq::logs
