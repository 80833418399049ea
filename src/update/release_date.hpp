#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fq::update {

// The Unix seconds (UTC, negative before 1970) of an RFC 3339 date and time:
// "2026-12-14T05:00:00Z", "2026-12-14T07:00:00.5+02:00" (fractions dropped). None for any
// other text or an impossible date.
std::optional<std::int64_t> unix_seconds_from_rfc3339(std::string_view text);

}  // namespace fq::update
