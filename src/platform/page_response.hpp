#pragma once

#include <string>
#include <string_view>

namespace fq::platform {

// The answer to one request of our page scheme.
struct PageResponse {
  int status = 404;
  std::string_view mime_type;  // empty when there is no body
  std::string body;
  std::string_view content_policy;  // the Content-Security-Policy header; empty: none
};

// Serves the built-in asset the address names, decompressed, pages with their policy header. An
// address that names no asset gets a bare 404: no type, no body, no header.
PageResponse respond_to_page_request(std::string_view url);

}  // namespace fq::platform
