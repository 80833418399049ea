/*
 * Covers both directions of the policy code: reading a JSON policy file into directives and page
 * hashes, and joining them into one header value. The reader has to be strict because the header
 * has no escaping: a semicolon, comma, space or line break inside a source would start something
 * new. The refusal tests spoil a valid file in one place at a time, so an exception can only come
 * from that place.
 */
#include "config/content_policy.hpp"

#include <gtest/gtest.h>

namespace fq::config {
namespace {

using nlohmann::json;

TEST(ContentPolicy, WritesDirectivesInNameOrderWithTheHashesAdded) {
  // Deliberately out of name order, since the output must be sorted. `sandbox` has no sources and
  // has to appear as a bare name without a trailing space.
  const Policy policy = {{"style-src", {"'self'"}},
                         {"base-uri", {"'none'"}},
                         {"script-src", {"'self'"}},
                         {"img-src", {"'self'", "data:"}},
                         {"sandbox", {}}};
  const PageHashes page{{"'sha256-page'"}, {"'sha256-style'"}};
  const std::vector<std::string> global = {"'sha256-shell'"};
  // Script sources keep a fixed order: the policy's own, then the global hashes, then the page's.
  // Style hashes go to `style-src` alone.
  EXPECT_EQ(policy_header(policy, page, global),
            "base-uri 'none'; img-src 'self' data:; sandbox; "
            "script-src 'self' 'sha256-shell' 'sha256-page'; style-src 'self' 'sha256-style'");
  EXPECT_EQ(policy_header(policy, {}),
            "base-uri 'none'; img-src 'self' data:; sandbox; "
            "script-src 'self'; style-src 'self'");
}

// Returns a fresh copy on each call, so a case can change it without affecting the next.
json valid_file() {
  return json::parse(R"({
    "production": {"default-src": ["'self'"], "script-src": ["'self'"]},
    "development": {"default-src": ["'self'"], "connect-src": ["ws://127.0.0.1:1420"]},
    "pages": {"/index.html": {"scripts": [], "styles": ["'sha256-abc='"]}}
  })");
}

TEST(ContentPolicy, ReadsThePolicyFile) {
  const PolicyFile file = read_policy_file(valid_file());
  EXPECT_EQ(file.production.at("script-src"), std::vector<std::string>{"'self'"});
  EXPECT_EQ(file.development.at("connect-src"), std::vector<std::string>{"ws://127.0.0.1:1420"});
  EXPECT_EQ(file.pages.at("/index.html").styles, std::vector<std::string>{"'sha256-abc='"});
}

TEST(ContentPolicy, RefusesFilesThatCouldBendTheHeader) {
  // `pointer` is a JSON pointer, in which `~1` stands for a slash: `/pages/~1index.html` leads to
  // the member `/index.html` of `pages`.
  const struct {
    const char* pointer;
    json value;
  } faults[] = {
      {"/production/script-src/0", "'self'; script-src *"},
      {"/production/script-src/0", "'self',*"},
      {"/production/script-src/0", "'self'\r\nX-Injected: 1"},
      {"/production/script-src/0", "'self' *"},
      {"/production/script-src/0", "\"quoted\""},
      {"/production/script-src/0", ""},
      {"/production/script-src/0", 3},
      {"/production/script-src", "'self'"},
      {"/production", json::object()},
      {"/production", json::array()},
      {"/pages/~1index.html/scripts", nullptr},
      {"/pages/~1index.html", json::array()},
      {"/pages", json::array()},
  };
  for (const auto& fault : faults) {
    json file = valid_file();
    file[json::json_pointer(fault.pointer)] = fault.value;
    EXPECT_THROW(read_policy_file(file), PolicyFileError) << fault.pointer << " " << fault.value;
  }
  // An upper-case letter, a space, a semicolon and an empty name are each refused, even with a
  // valid source list.
  for (const char* bad_name : {"Script-src", "script src", "script-src;", ""}) {
    json file = valid_file();
    file["production"][bad_name] = json::array({"'self'"});
    EXPECT_THROW(read_policy_file(file), PolicyFileError) << bad_name;
  }
  json no_pages = valid_file();
  no_pages.erase("pages");
  EXPECT_THROW(read_policy_file(no_pages), PolicyFileError);
  json relative_page = valid_file();
  // Both hash lists are valid, so the missing leading slash of the page's key is the only fault.
  relative_page["pages"]["card.html"] = {{"scripts", json::array()}, {"styles", json::array()}};
  EXPECT_THROW(read_policy_file(relative_page), PolicyFileError);
  EXPECT_THROW(read_policy_file(json::array()), PolicyFileError);
}

}  // namespace
}  // namespace fq::config
