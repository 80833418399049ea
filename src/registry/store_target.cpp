/*
 * Checks the forms of ids and package names, and reads store targets with them. A target loses its
 * prefix, is split at ';' into parts and each part at ':' into pieces; a part must fit the ios or
 * the android form completely, and the first that fits neither ends the reading with a failure.
 */
#include "registry/store_target.hpp"

#include <algorithm>
#include <vector>

namespace fq::registry {
namespace {

constexpr std::string_view kPrefix = "store:";
constexpr std::size_t kMaxRest = 400;
constexpr std::size_t kMaxNameLength = 155;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_alnum(char c) {
  return is_digit(c) || is_letter(c);
}

// Empty pieces are kept, so callers can refuse them: "a..b" split at '.' gives "a", "" and "b",
// and an empty text gives one empty piece. The pieces are views into the text and must not outlive
// it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

bool is_local_id(std::string_view text) {
  return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
           return is_digit(c) || (c >= 'a' && c <= 'f');
         });
}

bool is_ios_app_id(std::string_view text) {
  return !text.empty() && text.size() <= 20 && std::all_of(text.begin(), text.end(), is_digit);
}

bool is_android_package(std::string_view text) {
  if (text.empty() || text.size() > kMaxNameLength || !is_letter(text.front())) return false;
  const auto parts = split(text, '.');
  // "com.a_b" passes; "com" has too few parts and "com..b" an empty one. Only the very first
  // character must be a letter, so "com.1b" passes too.
  return parts.size() >= 2 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
           return !part.empty() && std::all_of(part.begin(), part.end(),
                                               [](char c) { return is_alnum(c) || c == '_'; });
         });
}

bool is_bundle_id(std::string_view text) {
  // Unlike a package name, this may start with a digit and contain '-', but not '_'.
  return !text.empty() && text.size() <= kMaxNameLength && is_alnum(text.front()) &&
         text.find('.') != std::string_view::npos &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return is_alnum(c) || c == '-' || c == '.'; });
}

util::OrError<StoreTarget> read_store_target(std::string_view text) {
  if (!text.starts_with(kPrefix)) return util::Failure{"store target: store:..."};
  const std::string_view rest = text.substr(kPrefix.size());
  if (rest.size() > kMaxRest) return util::Failure{"store target: too long"};

  StoreTarget target;
  // A ';' at the end leaves an empty part, which is refused like any other bad one.
  for (const std::string_view part : split(rest, ';')) {
    const auto pieces = split(part, ':');
    // The piece count is tested first, which keeps the indexes after it in range. A second ios
    // part is refused because the target already has one; the android test does the same.
    const bool ios_part = pieces.size() == 4 && pieces[0] == "ios" && !target.ios &&
                          is_local_id(pieces[1]) && is_ios_app_id(pieces[2]) &&
                          is_bundle_id(pieces[3]);
    const bool android_part = pieces.size() == 3 && pieces[0] == "android" && !target.android &&
                              is_local_id(pieces[1]) && is_android_package(pieces[2]);
    if (ios_part) {
      target.ios =
          StoreTarget::Ios{std::string(pieces[1]), std::string(pieces[2]), std::string(pieces[3])};
    } else if (android_part) {
      target.android = StoreTarget::Android{std::string(pieces[1]), std::string(pieces[2])};
    } else {
      return util::Failure{"store target: bad part '" + std::string(part) + "'"};
    }
  }
  if (!target.ios && !target.android) return util::Failure{"store target: ios and / or android"};
  return target;
}

}  // namespace fq::registry
