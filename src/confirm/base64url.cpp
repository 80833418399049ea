/*
 * Converts bytes to unpadded URL-safe text and back by shifting them through a 32-bit accumulator,
 * where "held" counts the low bits not yet written out. Older bits run off the top harmlessly,
 * since only the held ones are read.
 */
#include "confirm/base64url.hpp"

namespace fq::confirm {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::string base64url_encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up: 16 bytes give 22 characters, 32 bytes give 43.
  text.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int held = 0;
  for (const std::uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    held += 8;
    while (held >= 6) {
      held -= 6;
      text += kAlphabet[(bits >> held) & 0x3F];
    }
  }
  // Pads the last 2 or 4 bits with zeros on the right.
  if (held > 0) text += kAlphabet[(bits << (6 - held)) & 0x3F];
  return text;
}

std::optional<std::vector<std::uint8_t>> base64url_decode(std::string_view text) {
  // One character alone carries only 6 bits, less than a byte: no encoder writes that.
  if (text.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    const int value = sextet(c);
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> held));
    }
  }
  // "AA" is one zero byte; "AB" leaves 0001 over and is refused, or two texts would mean the same
  // byte.
  if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
  return bytes;
}

}  // namespace fq::confirm
