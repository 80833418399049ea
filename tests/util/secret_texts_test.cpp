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
