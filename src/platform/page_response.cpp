#include "platform/page_response.hpp"

#include "config/asset_table.hpp"
#include "logs/host_log.hpp"
#include "platform/own_pages.hpp"

namespace fq::platform {

PageResponse respond_to_page_request(std::string_view url) {
  const auto key = asset_key_for_url(url);
  const config::Asset* asset = key ? config::find_asset(*key) : nullptr;
  if (!asset) return {};
  auto bytes = config::decompress_asset(*asset);
  if (!bytes) {
    // The table is checked by the build's tests; a stream that does not decode is a broken build.
    logs::host_log("error", "built-in asset " + std::string(asset->key) + " does not decode");
    return {500, {}, {}, {}};
  }
  return {200, asset->mime_type, std::move(*bytes), asset->content_policy};
}

}  // namespace fq::platform
