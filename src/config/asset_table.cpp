#include "config/asset_table.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>

namespace fq::config {

const Asset* find_asset(std::string_view key) {
  const auto table = assets();
  const auto found = std::lower_bound(
      table.begin(), table.end(), key,
      [](const Asset& asset, std::string_view wanted) { return asset.key < wanted; });
  return found != table.end() && found->key == key ? &*found : nullptr;
}

std::optional<std::string> decompress_asset(const Asset& asset) {
  // A stream longer than the recorded size fails for want of room instead of being cut.
  std::string bytes(asset.size, '\0');
  std::size_t size = bytes.size();
  const auto result = BrotliDecoderDecompress(asset.compressed.size(), asset.compressed.data(),
                                              &size, reinterpret_cast<std::uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != asset.size) return std::nullopt;
  return bytes;
}

}  // namespace fq::config
