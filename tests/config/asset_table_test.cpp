/*
 * Compares the asset table with the built front end on disk: the same keys, the same bytes after
 * decompression, and the media type and policy each file is served with. The folder is read while
 * the tests run, so they fail when it and the table come from different builds. Lookups must match
 * a key exactly, with no path clean-up.
 */
#include "config/asset_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "config/content_policy.hpp"
#include "support/temp_dir.hpp"

namespace fq::config {
namespace {

const std::filesystem::path kDist = FQ_FRONTEND_DIST;

// Every file of the built front end but the policy file, by asset key.
std::map<std::string, std::filesystem::path> dist_files() {
  std::map<std::string, std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kDist)) {
    if (!entry.is_regular_file()) continue;
    // The key is the path below the folder with forward slashes and a leading one: `assets/app.js`
    // becomes `/assets/app.js`.
    const std::string key = "/" + entry.path().lexically_relative(kDist).generic_string();
    if (key != "/csp.json") files.emplace(key, entry.path());
  }
  return files;
}

TEST(AssetTable, HoldsEveryBuiltFileAndGivesBackItsBytes) {
  const auto files = dist_files();
  ASSERT_FALSE(files.empty());
  // With equal counts, finding each file under its own key also shows that the table holds nothing
  // else.
  ASSERT_EQ(assets().size(), files.size());
  for (const auto& [key, path] : files) {
    const Asset* asset = find_asset(key);
    ASSERT_NE(asset, nullptr) << key;
    EXPECT_EQ(asset->key, key);
    // Compression can make a tiny file larger; up to 15 extra bytes are accepted.
    EXPECT_LT(asset->compressed.size(), asset->size + 16) << key;
    EXPECT_EQ(decompress_asset(*asset), fq::testing::read_file(path)) << key;
  }
}

TEST(AssetTable, FindsOnlyExactKeys) {
  ASSERT_NE(find_asset("/index.html"), nullptr);
  for (const char* key : {"", "/", "index.html", "/INDEX.HTML", "/index.html?x=1", "/index.html/",
                          "//index.html", "/./index.html", "/assets/../index.html", "/csp.json",
                          "/assets", "/assets/", "/index.htm"}) {
    EXPECT_EQ(find_asset(key), nullptr) << key;
  }
  // The view is 12 characters long, the 11 of the name and a NUL. A comparison that stops at the
  // NUL would wrongly find the page.
  EXPECT_EQ(find_asset(std::string_view("/index.html\0", 12)), nullptr);
}

TEST(AssetTable, ServesPagesWithTheProductionPolicyAndScriptsAsScripts) {
  const auto document =
      nlohmann::json::parse(fq::testing::read_file(kDist / "csp.json"), nullptr, false);
  const PolicyFile policies = read_policy_file(document);
  for (const Asset& asset : assets()) {
    const std::string key(asset.key);
    if (key.ends_with(".html")) {
      EXPECT_EQ(asset.mime_type, "text/html; charset=utf-8");
      // `at` throws for a page the policy file does not list, so each HTML file needs an entry
      // there.
      EXPECT_EQ(asset.content_policy, policy_header(policies.production, policies.pages.at(key)))
          << key;
      EXPECT_NE(asset.content_policy.find("script-src 'self'"), std::string::npos);
      continue;
    }
    EXPECT_TRUE(asset.content_policy.empty()) << key;
    // Module scripts load only with a script type.
    if (key.ends_with(".js")) {
      EXPECT_EQ(asset.mime_type, "text/javascript; charset=utf-8") << key;
    }
  }
}

TEST(AssetTable, RefusesStreamsThatDoNotDecodeToTheRecordedSize) {
  const Asset& real = *find_asset("/index.html");
  // Each copy has one fault: the stream yields one byte more than recorded, one byte less, or
  // breaks off halfway. The real entry stays untouched.
  Asset longer = real;
  longer.size -= 1;
  Asset shorter = real;
  shorter.size += 1;
  Asset cut = real;
  cut.compressed = real.compressed.first(real.compressed.size() / 2);
  for (const Asset& broken : {longer, shorter, cut}) {
    EXPECT_EQ(decompress_asset(broken), std::nullopt);
  }
}

}  // namespace
}  // namespace fq::config
