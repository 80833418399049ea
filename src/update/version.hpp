#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq::update {

// A program version as the update rules read it. Build metadata is not kept.
struct ParsedVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre;  // the pre-release identifiers; empty for a release
  bool operator==(const ParsedVersion&) const = default;
};

// "1.2.3", "v1.2.3-rc.1+build": blanks around and any number of leading "v" are dropped, the
// core must be three runs of digits that fit 64 bits (leading zeros allowed), and every
// pre-release identifier must be non-empty. None otherwise.
std::optional<ParsedVersion> parse_version(std::string_view text);

// True when `a` is newer than `b` by Semantic Versioning's precedence; false when either does
// not parse.
bool is_newer_version(std::string_view a, std::string_view b);

// The updater's comparison: true when the offered release is newer than the running version.
bool newer_version_comparator(std::string_view running, std::string_view release);

}  // namespace fq::update
