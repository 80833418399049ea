/*
 * Decides whether one version string outranks another by splitting each into three numbers and a
 * list of pre-release identifiers. is_newer_version parses both sides first, and a side that does
 * not parse makes the answer false. It then compares from major down to the pre-release list,
 * where the first difference decides. newer_version_comparator takes the running version first and
 * swaps the two for that call.
 */
#include "update/version.hpp"

#include <charconv>

#include "util/white_space.hpp"

namespace fq::update {
namespace {

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::uint64_t> number(std::string_view text) {
  if (!all_digits(text)) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still overflow: above 18446744073709551615 from_chars reports an error, so
  // there is no number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    // Without a separator left, the whole rest is the last part, so empty parts are kept: "1..2"
    // gives "1", "" and "2".
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Negative, zero or positive as identifier a sorts before, with or after b.
int compare_identifiers(const std::string& a, const std::string& b) {
  const auto a_number = number(a);
  const auto b_number = number(b);
  // By value, so 2 sorts before 10, which as text would come first.
  if (a_number && b_number) return *a_number < *b_number ? -1 : *a_number > *b_number;
  if (a_number) return -1;
  if (b_number) return 1;
  return a.compare(b);
}

}  // namespace

std::optional<ParsedVersion> parse_version(std::string_view text) {
  text = util::trim_white_space(text);
  while (text.starts_with('v')) text.remove_prefix(1);
  // Cut before the dash is looked for, as build metadata may hold one: "1.2.3+a-b" has no
  // pre-release.
  text = text.substr(0, text.find('+'));
  const auto dash = text.find('-');
  const auto core = split(text.substr(0, dash), '.');
  if (core.size() != 3) return std::nullopt;
  const auto major = number(core[0]);
  const auto minor = number(core[1]);
  const auto patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  ParsedVersion version{*major, *minor, *patch, {}};
  if (dash == std::string_view::npos) return version;
  for (const auto identifier : split(text.substr(dash + 1), '.')) {
    if (identifier.empty()) return std::nullopt;
    version.pre.emplace_back(identifier);
  }
  return version;
}

bool is_newer_version(std::string_view a, std::string_view b) {
  const auto left = parse_version(a);
  const auto right = parse_version(b);
  if (!left || !right) return false;
  if (left->major != right->major) return left->major > right->major;
  if (left->minor != right->minor) return left->minor > right->minor;
  if (left->patch != right->patch) return left->patch > right->patch;
  // With equal cores a release outranks its pre-releases: 1.0.0 is newer than 1.0.0-rc.1, and of
  // two releases neither is newer.
  if (left->pre.empty() || right->pre.empty()) return left->pre.empty() && !right->pre.empty();
  const auto shared = std::min(left->pre.size(), right->pre.size());
  for (std::size_t i = 0; i < shared; ++i) {
    if (const int order = compare_identifiers(left->pre[i], right->pre[i]); order != 0) {
      return order > 0;
    }
  }
  // All shared identifiers are equal, so the longer list wins: rc.1 is newer than rc.
  return left->pre.size() > right->pre.size();
}

bool newer_version_comparator(std::string_view running, std::string_view release) {
  return is_newer_version(release, running);
}

}  // namespace fq::update
