/*
 * Finds where a text repeats any stretch of `kWindow` characters from the added key bodies, even
 * if the text wraps or escapes them. `add` stores every window of a body with its hash; `find`
 * slides a rolling hash over the characters `KeyBodyReader` yields and compares the actual window
 * only when the hash is known. Bodies must be added before searching, as plain body characters,
 * because `find` compares decoded ones.
 */
#include "util/key_body_index.hpp"

#include <array>

#include "util/key_body_chars.hpp"

namespace fq::util {
namespace {

constexpr std::uint64_t kBase = 0x100000001b3;

// `kBase` to the power `kWindow` - 1: the weight of a window's oldest character in `hash_of`.
// Overflow wraps modulo 2^64 here and in the hashes alike, so they stay consistent.
constexpr std::uint64_t top_power() {
  std::uint64_t power = 1;
  for (std::size_t i = 1; i < KeyBodyIndex::kWindow; ++i) power *= kBase;
  return power;
}
constexpr std::uint64_t kTopPower = top_power();

std::uint64_t code(char c) {
  return static_cast<unsigned char>(c);
}

std::uint64_t hash_of(std::string_view window) {
  std::uint64_t hash = 0;
  for (const char c : window) hash = hash * kBase + code(c);
  return hash;
}

}  // namespace

void KeyBodyIndex::add(std::string_view body) {
  // A body two characters longer than `kWindow` gives three windows; a shorter one adds none.
  for (std::size_t at = 0; at + kWindow <= body.size(); ++at) {
    const std::string_view window = body.substr(at, kWindow);
    if (windows_.emplace(window).second) hashes_.insert(hash_of(window));
  }
}

std::vector<std::pair<std::size_t, std::size_t>> KeyBodyIndex::find(std::string_view text) const {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  if (empty() || text.size() < kWindow) return spans;
  std::array<KeyBodyChar, kWindow> last{};  // the run's last characters, a ring
  std::size_t run = 0;
  std::uint64_t hash = 0;
  KeyBodyReader reader(text);
  while (const auto read = reader.next()) {
    if (read->c == 0) {
      run = 0;
      hash = 0;
      continue;
    }
    KeyBodyChar& slot = last[run % kWindow];
    // The slot still holds the character leaving the window, so its share must go before the slot
    // is overwritten.
    if (run >= kWindow) hash -= code(slot.c) * kTopPower;
    hash = hash * kBase + code(read->c);
    slot = *read;
    ++run;
    if (run < kWindow || !hashes_.contains(hash)) continue;
    std::string window(kWindow, '\0');
    for (std::size_t i = 0; i < kWindow; ++i) window[i] = last[(run + i) % kWindow].c;
    // Different windows can share a hash, so only this comparison decides a match.
    if (!windows_.contains(window)) continue;
    // After the increment this slot holds the window's oldest character.
    const std::size_t begin = last[run % kWindow].begin;
    // Overlapping or touching matches merge into one span.
    if (!spans.empty() && begin <= spans.back().second) {
      spans.back().second = read->end;
    } else {
      spans.emplace_back(begin, read->end);
    }
  }
  return spans;
}

}  // namespace fq::util
