#include "util/secret_texts.hpp"

#include <gtest/gtest.h>

#include "credentials/credential_entries.hpp"

namespace fq::util {
namespace {

using nlohmann::json;

const std::string kPem =
    "-----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49\n-----END PRIVATE KEY-----\n";

TEST(SecretTexts, MarksEveryFormOfAKeptTextAndNothingElse) {
  SecretTexts secrets;
  secrets.add(kPem);
  secrets.add("short");
  const std::string escaped = json(kPem).dump().substr(1, json(kPem).dump().size() - 2);
  const struct {
    std::string text;
    std::string scrubbed;
  } cases[] = {
      {"key " + kPem + " and again " + kPem, "key [redacted] and again [redacted]"},
      {"{\"p8\":\"" + escaped + "\"}", "{\"p8\":\"[redacted]\"}"},
      {"a short word stays", "a short word stays"},
      {kPem.substr(0, 30), kPem.substr(0, 30)},
  };
  for (const auto& c : cases) EXPECT_EQ(secrets.scrub(c.text), c.scrubbed) << c.text;
}

TEST(SecretTexts, MarksTheKeyInEachWrappingAProgramMayEchoItIn) {
  const std::string body_lines = "MIGTAgEAMBMGByqGSM49\nAgEGCCqGSM49AwEHBHkw\ndwIBAQQgYmFkIGtleQ==";
  const std::string key =
      "-----BEGIN PRIVATE KEY-----\n" + body_lines + "\n-----END PRIVATE KEY-----\n";
  const auto with = [](std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
    return text;
  };
  const std::string crlf = with(key, "\n", "\r\n");
  const std::string one_line_body = with(body_lines, "\n", "");
  const auto escaped = [](const std::string& text) {
    const std::string quoted = json(text).dump();
    return quoted.substr(1, quoted.size() - 2);
  };
  const struct {
    std::string added;
    std::string echoed;
    std::string scrubbed;
  } cases[] = {
      {key, "got " + crlf, "got [redacted]"},
      {crlf, "got " + key, "got [redacted]"},
      {key, "{\"k\":\"" + escaped(crlf) + "\"}", "{\"k\":\"[redacted]\"}"},
      {key, "-----BEGIN PRIVATE KEY-----" + one_line_body + "-----END PRIVATE KEY-----",
       "-----BEGIN PRIVATE KEY-----[redacted]-----END PRIVATE KEY-----"},
      {key, "body=" + one_line_body + ";", "body=[redacted];"},
      {crlf, "body=" + one_line_body + ";", "body=[redacted];"},
      {key, "{\"k\":\"" + escaped(one_line_body) + "\"}", "{\"k\":\"[redacted]\"}"},
      // One line of the body alone is no key: it stays.
      {key, "line AgEGCCqGSM49AwEHBHkw", "line AgEGCCqGSM49AwEHBHkw"},
  };
  for (const auto& c : cases) {
    SecretTexts secrets;
    secrets.add(c.added);
    EXPECT_EQ(secrets.scrub(c.echoed), c.scrubbed) << c.echoed;
  }
}

TEST(SecretTexts, ALongerTextIsMarkedWholeBeforeAShorterOneInsideIt) {
  const std::string account = json{{"private_key", kPem}, {"type", "service_account"}}.dump();
  SecretTexts secrets;
  for (const auto& text : credentials::secret_texts(
           {{"PLAY_SERVICE_ACCOUNT", account}, {"ASC_KEY_ID", "DEMOKEY0012345678"}})) {
    secrets.add(text);
  }
  json answer = {{"echo", account},
                 {"quoted", json(account).dump()},
                 {"key", kPem},
                 {"id", "DEMOKEY0012345678"},
                 {kPem, {1, 2}}};
  secrets.scrub(answer);
  EXPECT_EQ(answer, (json{{"echo", "[redacted]"},
                          {"quoted", "\"[redacted]\""},
                          {"key", "[redacted]"},
                          {"id", "DEMOKEY0012345678"},
                          {"[redacted]", {1, 2}}}));
}

}  // namespace
}  // namespace fq::util
