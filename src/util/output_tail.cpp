/*
 * Cuts a long output down to its end: it collects views of the non-blank lines, joins the last of
 * them, shortens the result by characters and then puts the count of dropped lines in front.
 */
#include "util/output_tail.hpp"

#include <vector>

#include "util/utf8.hpp"

namespace fq::util {
namespace {

constexpr std::size_t kMaxLines = 28;
constexpr std::size_t kMaxChars = 2400;

bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

}  // namespace

std::string output_tail(std::string_view output) {
  std::vector<std::string_view> lines;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    std::string_view line = output.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    if (!is_blank_line(line)) lines.push_back(line);
    // An unfinished last line ends the loop here, since end + 1 would wrap to 0 and remove
    // nothing.
    if (end == std::string_view::npos) break;
    output.remove_prefix(end + 1);
  }

  // With 30 lines, 2 are dropped and joining starts at index 2.
  const std::size_t dropped = lines.size() > kMaxLines ? lines.size() - kMaxLines : 0;
  std::string joined;
  for (std::size_t i = dropped; i < lines.size(); ++i) {
    if (i > dropped) joined += '\n';
    joined += lines[i];
  }
  if (count_scalars(joined) > kMaxChars)
    joined = "..." + std::string(last_scalars(joined, kMaxChars));
  // Added after the cut, which would otherwise take the count away first.
  if (dropped > 0)
    joined = "(" + std::to_string(dropped) + " earlier lines in the app log)\n" + joined;
  return joined;
}

}  // namespace fq::util
