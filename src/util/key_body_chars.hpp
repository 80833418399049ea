#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq::util {

// One character of a base64 key body as a text carries it, and the bytes it was read from: one
// byte, or an escape of it with the backslashes before ("\/", "\\\/", "\u002F", "%2F").
// `c == 0` ends a run: the text held something that is no part of a key body there.
struct KeyBodyChar {
  char c = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Reads a text as runs of base64 key-body characters (A-Z, a-z, 0-9, "+", "/", "="), looking past
// what a program adds when it prints a key: white space, escaped line ends and tabs ("\n",
// "\\r\\n", "\u000a"), and the backslashes of escaped characters. So a key re-wrapped, indented,
// JSON-escaped once or twice reads as one run. One pass, one character at a time.
class KeyBodyReader {
 public:
  explicit KeyBodyReader(std::string_view text) : text_(text) {}

  // The next body character, or a run's end; nothing at the end of the text. Two run ends never
  // follow each other.
  std::optional<KeyBodyChar> next();

 private:
  std::optional<KeyBodyChar> read_one();

  std::string_view text_;
  std::size_t at_ = 0;
  bool in_run_ = false;
};

// The body of every PEM block in the text ("-----BEGIN ...-----" to "-----END"), each run of
// body characters in it on its own and with nothing added; runs shorter than `min_chars` are left
// out.
std::vector<std::string> pem_key_bodies(std::string_view text, std::size_t min_chars);

}  // namespace fq::util
