#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fq::config {

// One file of the built front end, Brotli-compressed (22-bit window), keyed by its path within
// the built folder with a leading "/".
struct Asset {
  std::string_view key;
  std::string_view mime_type;
  std::span<const unsigned char> compressed;
  std::size_t size;  // of the file itself
  // The Content-Security-Policy header a page is served with; empty for files that are not pages.
  std::string_view content_policy;
};

// Every built-in asset, sorted by key; generated from the built front end at build time.
std::span<const Asset> assets();

// The asset with exactly this key (bytes compared, no normalising), or null.
const Asset* find_asset(std::string_view key);

// The file's bytes; none when the stored stream does not decode to exactly its recorded size.
std::optional<std::string> decompress_asset(const Asset& asset);

}  // namespace fq::config
