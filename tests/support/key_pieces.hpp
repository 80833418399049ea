#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fq::testing {

// Key bodies as real keys have them: random base64 in lines of 64, with "+" and "/".
inline const std::string kRandomAppleBody =
    "pU3KGCUwux1tEyze1iN7LtkeP3IfyxlxF0SU1kk8nVw0YL4xIB5p/tqg7ui5mX9c\n"
    "fCmZ/a/lkyU81lSvTfrXFCegrrP+6SMvivIhH57kkcWxC+y1Vjv8Hm+TQn7LyP4p\n"
    "VeXNjkbcjtS3wnZNKlpNdncG+F2GkAJK1r2jQBvpyMvMyTX2zR9hImrh";
inline const std::string kRandomPlayBody =
    "UziuGjQATTO6DSRqwEyBsbryPjv57vX3nytJNK+H9VILablLDZguhbtVtnKocmN6\n"
    "zXRm/LYODo/xhGOwq0Vb8v1NnR3wT+c2Jd9fKsEaLmY4ZpHxUi7oWgBtQe5rCyAn\n"
    "Dk6lMs0VjFh2GtPzXa9Rb3Ec/Iw8Ou1KdY4Sq7LnHm";

// The text with what a key may be wrapped in taken out: white space, and backslashes with the
// escaped line ends after them.
inline std::string without_wrapping(std::string_view text) {
  std::string bare;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c != '\\') {
      bare += c;
      continue;
    }
    while (at + 1 < text.size() && text[at + 1] == '\\') ++at;
    if (at + 1 < text.size() && (text[at + 1] == 'n' || text[at + 1] == 'r')) ++at;
  }
  return bare;
}

// The pieces of 24 characters of the key body that the text carries in whatever wrapping. Every
// run of 47 characters of the body holds one of the pieces looked for.
inline std::vector<std::string> key_pieces_in(std::string_view text, std::string_view body) {
  const std::string bare_body = without_wrapping(body);
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at + 24 <= bare_body.size(); at += 24) {
    pieces.push_back(bare_body.substr(at, 24));
  }
  pieces.push_back(bare_body.substr(bare_body.size() - 24));
  const std::string bare = without_wrapping(text);
  std::vector<std::string> found;
  for (const std::string& piece : pieces) {
    if (bare.find(piece) != std::string::npos) found.push_back(piece);
  }
  return found;
}

}  // namespace fq::testing
