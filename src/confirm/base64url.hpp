#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fq::confirm {

// RFC 4648 URL-safe alphabet, no "=" padding.
std::string base64url_encode(std::span<const std::uint8_t> bytes);

// Only the one text base64url_encode gives for some bytes is accepted: padding, white space,
// other alphabets and unused bits that are not zero all read as nothing.
std::optional<std::vector<std::uint8_t>> base64url_decode(std::string_view text);

}  // namespace fq::confirm
