/*
 * Produces other spellings of a text that another program may send back: its normalized forms by
 * way of GLib, and its JSON-escaped form. Both functions tolerate invalid UTF-8, the first by
 * returning the text alone, the second by copying the bad bytes through.
 */
#include "util/unicode_forms.hpp"

#include <glib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "util/utf8.hpp"

namespace fq::util {
namespace {

struct GFree {
  void operator()(gchar* text) const { g_free(text); }
};

void append_unit(std::string& out, std::uint32_t unit, bool upper_hex) {
  const char* digits = upper_hex ? "0123456789ABCDEF" : "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
}

}  // namespace

std::vector<std::string> composed_and_decomposed(std::string_view text) {
  std::vector<std::string> forms{std::string(text)};
  if (!is_valid_utf8(text)) return forms;
  for (const GNormalizeMode mode : {G_NORMALIZE_NFC, G_NORMALIZE_NFD}) {
    // The length is passed because a view need not end in NUL. GLib allocates the result, so it
    // goes back through g_free.
    const std::unique_ptr<gchar, GFree> normalized(
        g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), mode));
    if (!normalized) continue;
    std::string form(normalized.get());
    // Plain ASCII is the same in both forms, so it yields a single entry.
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
      forms.push_back(std::move(form));
  }
  return forms;
}

std::string unicode_escaped(std::string_view text, bool upper_hex) {
  std::string out;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : scalar_length(text);
    // ASCII is copied as it is, quotes and backslashes included. An invalid byte has length 0 and
    // is copied alone, so the loop always advances and g_utf8_get_char only sees well-formed
    // sequences.
    if (length <= 1) {
      out += text.front();
      text.remove_prefix(1);
      continue;
    }
    const std::uint32_t value = g_utf8_get_char(text.data());
    if (value >= 0x10000) {
      // Above U+FFFF a character takes a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
      // 0x3D give D83D and lower ten bits 0x200 give DE00.
      append_unit(out, 0xD800 + ((value - 0x10000) >> 10), upper_hex);
      append_unit(out, 0xDC00 + ((value - 0x10000) & 0x3FF), upper_hex);
    } else {
      append_unit(out, value, upper_hex);
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace fq::util
