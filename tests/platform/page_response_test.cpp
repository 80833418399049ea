#include "platform/page_response.hpp"

#include <gtest/gtest.h>

#include "config/asset_table.hpp"

namespace fq::platform {
namespace {

TEST(PageResponse, ServesAssetsWithTheirTypeAndPagesWithTheirPolicy) {
  const auto page = respond_to_page_request("fqapp://localhost/index.html?from=tray");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.mime_type, "text/html; charset=utf-8");
  EXPECT_EQ(page.body, config::decompress_asset(*config::find_asset("/index.html")));
  EXPECT_EQ(page.content_policy, config::find_asset("/index.html")->content_policy);
  EXPECT_FALSE(page.content_policy.empty());

  const auto script = respond_to_page_request("fqapp://localhost/boot.js");
  EXPECT_EQ(script.status, 200);
  EXPECT_EQ(script.mime_type, "text/javascript; charset=utf-8");
  EXPECT_TRUE(script.content_policy.empty());
}

TEST(PageResponse, AnythingElseIsABare404) {
  for (const char* url :
       {"fqapp://localhost/nope.html", "fqapp://localhost/csp.json", "fqapp://localhost/",
        "fqapp://localhost/INDEX.HTML", "fqapp://localhost/assets/../index.html",
        "fqapp://elsewhere/index.html", "fqapp://localhost:1/index.html", "https://x/index.html"}) {
    const auto response = respond_to_page_request(url);
    EXPECT_EQ(response.status, 404) << url;
    EXPECT_TRUE(response.mime_type.empty()) << url;
    EXPECT_TRUE(response.body.empty()) << url;
    EXPECT_TRUE(response.content_policy.empty()) << url;
  }
}

}  // namespace
}  // namespace fq::platform
