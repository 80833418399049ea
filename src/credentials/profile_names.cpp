#include "credentials/profile_names.hpp"

#include <algorithm>
#include <cstdint>

#include "util/utf8.hpp"

namespace fq::credentials {
namespace {

constexpr std::size_t kMaxProfileName = 64;
constexpr std::size_t kMaxBaseName = 56;

bool is_ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Decodes the scalar value at the start of valid UTF-8 and steps past it.
char32_t next_scalar(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t value = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  text.remove_prefix(length);
  return value;
}

// The ASCII part of a character's full lower-case form, which is all the name can keep: only
// the Latin capitals, KELVIN SIGN (to "k") and the dotted capital I (to "i" and a combining dot)
// lower-case to anything ASCII. Zero stands for a character that becomes '-'.
char kept_ascii_of_lower_case(char32_t c, bool& then_dash) {
  then_dash = false;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c < 0x80)
    return is_ascii_alnum(static_cast<char>(c)) || c == '_' || c == '.' ? static_cast<char>(c)
                                                                        : '\0';
  if (c == 0x212A) return 'k';
  if (c == 0x0130) {
    then_dash = true;  // the combining dot above
    return 'i';
  }
  return '\0';
}

}  // namespace

bool is_profile_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxProfileName || !is_ascii_alnum(name.front())) {
    return false;
  }
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return is_ascii_alnum(c) || c == '-' || c == '.' || c == '_'; });
}

std::string profile_base_name(std::string_view label) {
  const std::string valid = util::to_utf8_lossy(label);
  std::string_view rest = valid;
  std::string name;
  const auto dash = [&name] {
    if (name.empty() || name.back() != '-') name += '-';
  };
  while (!rest.empty()) {
    bool then_dash = false;
    const char kept = kept_ascii_of_lower_case(next_scalar(rest), then_dash);
    if (kept == '\0') {
      dash();
      continue;
    }
    name += kept;
    if (then_dash) dash();
  }
  const auto is_edge = [](char c) { return c == '-' || c == '.'; };
  const auto first = std::find_if_not(name.begin(), name.end(), is_edge);
  const auto last = std::find_if_not(name.rbegin(), name.rend(), is_edge).base();
  name = first < last ? std::string(first, last) : std::string();
  name.resize(std::min(name.size(), kMaxBaseName));
  return is_profile_name(name) ? name : "account";
}

}  // namespace fq::credentials
