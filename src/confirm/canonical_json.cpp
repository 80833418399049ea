#include "confirm/canonical_json.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace fq::confirm {

namespace {

using Json = nlohmann::json;
using Member = Json::object_t::value_type;

constexpr char16_t kReplacement = 0xFFFD;

// The length of a well-formed UTF-8 sequence at `at` and its code point; nothing when the bytes
// there are not one.
std::optional<std::pair<std::size_t, char32_t>> decode_utf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return std::pair<std::size_t, char32_t>{1, lead};
  std::size_t length = 0;
  char32_t point = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair<std::size_t, char32_t>{length, point};
}

// The key as UTF-16 code units, the form its order is defined on. A byte that is not valid
// UTF-8 counts as U+FFFD; the caller breaks the ties that this can cause.
std::u16string utf16_units(std::string_view key) {
  std::u16string units;
  units.reserve(key.size());
  for (std::size_t at = 0; at < key.size();) {
    const auto decoded = decode_utf8(key, at);
    if (!decoded) {
      units += kReplacement;
      ++at;
      continue;
    }
    const auto [length, point] = *decoded;
    if (point < 0x10000) {
      units += static_cast<char16_t>(point);
    } else {
      units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
    at += length;
  }
  return units;
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The members in the order of their keys' UTF-16 code units. The object keeps them in byte
// order, which agrees for ASCII keys, the common case.
std::vector<const Member*> members_in_key_order(const Json::object_t& object) {
  std::vector<const Member*> ordered;
  ordered.reserve(object.size());
  for (const auto& member : object) ordered.push_back(&member);
  if (std::all_of(object.begin(), object.end(),
                  [](const Member& member) { return is_ascii(member.first); })) {
    return ordered;
  }
  std::vector<std::pair<std::u16string, const Member*>> keyed;
  keyed.reserve(ordered.size());
  for (const Member* member : ordered) keyed.emplace_back(utf16_units(member->first), member);
  // Stable over the byte order, so keys that only invalid bytes tell apart keep that order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) ordered[i] = keyed[i].second;
  return ordered;
}

void write_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

bool write_value(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      out += "null";
      return true;
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return true;
    case Json::value_t::number_integer: {
      const auto number = value.get<std::int64_t>();
      if (number < -kMaxSafeInteger || number > kMaxSafeInteger) return false;
      out += std::to_string(number);
      return true;
    }
    case Json::value_t::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(kMaxSafeInteger)) return false;
      out += std::to_string(number);
      return true;
    }
    case Json::value_t::string:
      write_string(out, value.get_ref<const std::string&>());
      return true;
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        if (!write_value(out, element)) return false;
      }
      out += ']';
      return true;
    }
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const Member* member : members_in_key_order(value.get_ref<const Json::object_t&>())) {
        if (!first) out += ',';
        first = false;
        write_string(out, member->first);
        out += ':';
        if (!write_value(out, member->second)) return false;
      }
      out += '}';
      return true;
    }
    case Json::value_t::number_float:
    // Binary and discarded values have no JSON text at all; they never come from parsed input.
    case Json::value_t::binary:
    case Json::value_t::discarded:
      return false;
  }
  return false;
}

}  // namespace

std::optional<std::string> canonical_json(const nlohmann::json& value) {
  std::string out;
  if (!write_value(out, value)) return std::nullopt;
  return out;
}

}  // namespace fq::confirm
