/*
 * Reads base64 key characters out of text that may be wrapped or escaped, and collects the bodies
 * of PEM blocks. `read_at` decodes one unit at a position, be it a byte, a percent escape or a
 * backslash escape, and `classify` sorts it into body, separator or other. `KeyBodyReader::next`
 * steps from unit to unit, skipping separators and reporting where a run breaks. `pem_key_bodies`
 * runs such a reader over each block.
 */
#include "util/key_body_chars.hpp"

#include "util/ascii.hpp"

namespace fq::util {
namespace {

enum class Kind { body, separator, other };

// One decoded unit and its bytes, from `begin` up to but not including `end`; `c` is 0 unless the
// kind is `body`.
struct Read {
  Kind kind;
  char c;
  std::size_t begin;
  std::size_t end;
};

bool is_body_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '=';
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The number the `digits` hex digits at `at` spell, or -1.
int hex_number(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return -1;
  int number = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    const int digit = hex_value(text[i]);
    if (digit < 0) return -1;
    number = number * 16 + digit;
  }
  return number;
}

Read classify(int code, std::size_t begin, std::size_t end) {
  // Codes from 0x80 up become a zero character, which is neither body nor blank, so they count as
  // `other`.
  const char c = code >= 0 && code < 0x80 ? static_cast<char>(code) : '\0';
  if (is_body_char(c)) return {Kind::body, c, begin, end};
  if (is_blank(c)) return {Kind::separator, 0, begin, end};
  return {Kind::other, 0, begin, end};
}

Read read_at(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == '%') {
    // "%2F" at position 10 gives "/" with the span 10 to 13. Without two hex digits after it, the
    // "%" is classified as itself and ends a run.
    if (const int code = hex_number(text, at + 1, 2); code >= 0) return classify(code, at, at + 3);
  }
  if (c != '\\') return classify(static_cast<unsigned char>(c), at, at + 1);
  std::size_t escaped = at;
  while (escaped < text.size() && text[escaped] == '\\') ++escaped;
  // Backslashes that end the text have nothing to escape, so they do not break the run.
  if (escaped == text.size()) return {Kind::separator, 0, at, escaped};
  switch (text[escaped]) {
    case 'n':
    case 'r':
    case 't':
    case 'b':
    case 'f':
      return {Kind::separator, 0, at, escaped + 1};
    case 'u':
      if (const int code = hex_number(text, escaped + 1, 4); code >= 0) {
        return classify(code, at, escaped + 5);
      }
      break;
    default:
      break;
  }
  // The backslashes only escape the character after them: it counts as what it is, and a span
  // that starts with it starts with them, so no lone backslash is left in front of a mark.
  const Read after = read_at(text, escaped);
  // Only the backslashes are consumed, so the next call reads the mark by itself. `next` reports
  // the first of the two as the run's end and swallows the second.
  if (after.kind == Kind::other) return {Kind::other, 0, at, escaped};
  return {after.kind, after.c, at, after.end};
}

}  // namespace

std::optional<KeyBodyChar> KeyBodyReader::next() {
  while (at_ < text_.size()) {
    const Read read = read_at(text_, at_);
    at_ = read.end;
    if (read.kind == Kind::separator) continue;
    if (read.kind == Kind::body) {
      in_run_ = true;
      return KeyBodyChar{read.c, read.begin, read.end};
    }
    if (in_run_) {
      in_run_ = false;
      return KeyBodyChar{0, read.begin, read.end};
    }
  }
  // A run still open at the end of the text gets no closing mark, so callers must finish it
  // themselves.
  return std::nullopt;
}

std::vector<std::string> pem_key_bodies(std::string_view text, std::size_t min_chars) {
  constexpr std::string_view kBegin = "-----BEGIN";
  constexpr std::string_view kDashes = "-----";
  constexpr std::string_view kEnd = "-----END";
  std::vector<std::string> bodies;
  std::size_t at = 0;
  for (;;) {
    const std::size_t begin = text.find(kBegin, at);
    if (begin == std::string_view::npos) break;
    const std::size_t label_end = text.find(kDashes, begin + kBegin.size());
    if (label_end == std::string_view::npos) break;
    const std::size_t body = label_end + kDashes.size();
    const std::size_t end = text.find(kEnd, body);
    // A block without its end line stops the search, and the bodies found before it are still
    // returned.
    if (end == std::string_view::npos) break;
    KeyBodyReader reader(text.substr(body, end - body));
    std::string run;
    const auto keep_run = [&] {
      if (run.size() >= min_chars) bodies.push_back(run);
      run.clear();
    };
    while (const auto read = reader.next()) {
      if (read->c == 0) {
        keep_run();
      } else {
        run += read->c;
      }
    }
    // Keeps the run that reached the end of the block, for which the reader gave no end mark.
    keep_run();
    at = end + kEnd.size();
  }
  return bodies;
}

}  // namespace fq::util
