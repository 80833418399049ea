#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fq::util {

bool is_valid_utf8(std::string_view text);

// The text with every invalid sequence replaced by U+FFFD.
std::string to_utf8_lossy(std::string_view text);

// True when the text holds a C0 control (U+0000 to U+001F), DEL or a C1 control (U+0080 to
// U+009F, in UTF-8).
bool has_control_character(std::string_view text);

// True when the text holds a character that turns the direction of the text around it (U+061C,
// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), breaks its line (U+2028, U+2029) or shows
// as nothing (the soft hyphen, zero-width space, word joiner, byte order mark, Hangul fillers and
// other invisible format characters): shown, a name holding one can read as another
// ("evil\u202Egnp.txt" reads "evil" "txt.png", "release\u061C2024-12-15" reads
// "release15-12-2024").
bool has_direction_or_hidden_character(std::string_view text);

// The length of the well-formed UTF-8 sequence the text starts with, 0 when it starts with none.
std::size_t scalar_length(std::string_view text);

// Counting and cutting by Unicode scalar values of valid UTF-8 text.
std::size_t count_scalars(std::string_view text);
std::string_view first_scalars(std::string_view text, std::size_t count);
std::string_view last_scalars(std::string_view text, std::size_t count);

// A name from outside as a message quotes it: readable (invalid UTF-8 as U+FFFD) and at most
// kMaxQuotedScalars scalar values, cut with "…", so a huge name never fills a message or a log.
inline constexpr std::size_t kMaxQuotedScalars = 80;
std::string quoted_name(std::string_view text);

}  // namespace fq::util
