#include "util/secret_texts.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "credentials/credential_entries.hpp"
#include "support/secret_texts_reference.hpp"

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

// A key's body as it stands between its armour lines, and the texts a program may print it in.
std::string armoured(const std::vector<std::string>& lines) {
  std::string text = "-----BEGIN PRIVATE KEY-----\n";
  for (const auto& line : lines) text += line + "\n";
  return text + "-----END PRIVATE KEY-----\n";
}
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line;
  return text;
}
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}
std::string json_inner(const std::string& text) {
  const std::string quoted = json(text).dump();
  return quoted.substr(1, quoted.size() - 2);
}

TEST(SecretTexts, FindsAKeysBodyHoweverTheProgramWrapsIt) {
  const std::vector<std::string> body = {
      "pU3KGCUwux1tEyze1iN7LtkeP3IfyxlxF0SU1kk8nVw0YL4xIB5p/tqg7ui5mX9c",
      "fCmZ/a/lkyU81lSvTfrXFCegrrP+6SMvivIhH57kkcWxC+y1Vjv8Hm+TQn7LyP4p",
      "VeXNjkbcjtS3wnZNKlpNdncG+F2GkAJK1r2jQBvpyMvMyTX2zR9hImrh"};
  using Wrap = std::string (*)(const std::vector<std::string>&);
  // Each wrapping, applied to the body and to the mark alone, gives what is echoed and what must
  // come out of it.
  const struct {
    const char* name;
    Wrap wrap;
  } cases[] = {
      {"final line feed trimmed",
       [](const auto& lines) {
         const std::string key = armoured(lines);
         return "got " + key.substr(0, key.size() - 1) + " ok";
       }},
      {"line breaks as blanks",
       [](const auto& lines) { return "got " + replaced(armoured(lines), "\n", " ") + "ok"; }},
      {"re-wrapped at 76 columns",
       [](const auto& lines) {
         const std::string one_line = joined(lines);
         std::vector<std::string> wrapped;
         for (std::size_t at = 0; at < one_line.size(); at += 76) {
           wrapped.push_back(one_line.substr(at, 76));
         }
         return armoured(wrapped);
       }},
      {"one line without armour",
       [](const auto& lines) { return "key=" + joined(lines) + "&next=1"; }},
      {"slashes escaped",
       [](const auto& lines) {
         return "{\"k\":\"" + replaced(json_inner(armoured(lines)), "/", "\\/") + "\"}";
       }},
      {"slashes escaped as code points",
       [](const auto& lines) {
         return "{\"k\":\"" + replaced(json_inner(armoured(lines)), "/", "\\u002F") + "\"}";
       }},
      {"JSON-escaped twice",
       [](const auto& lines) {
         return "{\"m\":\"" + json_inner("{\"k\":\"" + json_inner(armoured(lines)) + "\"}") + "\"}";
       }},
      {"indented block",
       [](const auto& lines) { return "key:\n    " + replaced(armoured(lines), "\n", "\n    "); }},
      {"form-encoded",
       [](const auto& lines) {
         return "key=" + replaced(replaced(joined(lines), "/", "%2F"), "+", "%2B") + "&next=1";
       }},
  };
  SecretTexts secrets;
  secrets.add(armoured(body));
  for (const auto& c : cases) {
    EXPECT_EQ(secrets.scrub(c.wrap(body)), c.wrap({std::string(kSecretMark)})) << c.name;
  }
  // What is not the key stays: a long run of other base64, and a piece too short to be told
  // from chance.
  for (const std::string& text :
       {std::string("UziuGjQATTO6DSRqwEyBsbryPjv57vX3nytJNK+H9VILablLDZguhbtVtnKocmN6zXRm"),
        "tail " + body[2].substr(body[2].size() - 20) + " end"}) {
    EXPECT_EQ(secrets.scrub(text), text);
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

// Kept texts that overlap one another, repeat themselves, hold each other and a key, cut out of
// texts built at random from their pieces and long base64 runs: the cleaning gives what the
// plain replace-one-after-another gives, piece for piece.
TEST(SecretTexts, CleansEveryTextAsThePlainOneAfterAnotherReplacingDoes) {
  const std::string key_body =
      "pU3KGCUwux1tEyze1iN7LtkeP3IfyxlxF0SU1kk8nVw0YL4xIB5p/tqg7ui5mX9cfCmZ/a/lkyU81lSvTfrXFCeg";
  const std::string key = "-----BEGIN PRIVATE KEY-----\n" + key_body.substr(0, 44) + "\n" +
                          key_body.substr(44) + "\n-----END PRIVATE KEY-----\n";
  const std::vector<std::string> kept = {
      key,
      "ABCDEFGHIJKLMNOPQRSTUVWX",           // a base64-like text
      "MNOPQRSTUVWXYZ0123456789",           // overlapping the end of the one before
      "abababababababababab",               // periodic: it overlaps itself
      "ababababababababababc",              // the same, one longer
      "AAAAAAAAAAAAAAAAAAAAAAAB",           // nearly a run of one letter
      "line one\r\nline two and more",      // with its line ends in every form
      "quote \"inside\" and \\ slash too",  // JSON-escaped differently
  };
  std::vector<std::string> pieces = {"A",  "AAAA", "ab",         "abab",  "c",    "B",
                                     "\n", "\r\n", "\\n",        "\\\\",  "\\\"", "\"",
                                     " ",  "+/=",  "[redacted]", "[redac"};
  for (const std::string& text : kept) {
    for (std::size_t cut = 1; cut < text.size(); cut += 7) {
      pieces.push_back(text.substr(0, cut));
      pieces.push_back(text.substr(cut));
    }
    pieces.push_back(text);
    pieces.push_back(nlohmann::json(text).dump());
  }
  pieces.push_back(key_body);
  pieces.push_back(key_body.substr(10, 30));
  pieces.push_back(std::string(1000, 'A'));
  pieces.push_back(std::string(999, 'a') + "b");

  SecretTexts secrets;
  fq::testing::ReferenceSecretTexts reference;
  for (const std::string& text : kept) {
    secrets.add(text);
    reference.add(text);
  }
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const std::size_t count = 1 + random() % 12;
    for (std::size_t i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
    EXPECT_EQ(secrets.scrub(text), reference.scrub(text)) << "round " << round << ": " << text;
  }
  // Keys at the edges of and inside long base64 runs.
  const std::string run(4096, 'Q');
  for (const std::string& text : {run + key_body + run, key_body + run, run + key_body,
                                  run + key + run, run + "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}) {
    EXPECT_EQ(secrets.scrub(text), reference.scrub(text));
  }
}

// A text that nearly holds a long kept one at every place (a long run of one letter, and a kept
// text of that letter with one other at its end) is cleaned in one pass: the search never goes
// back over what it read. Searching again from each place, as a plain search does, would take
// the run's length times the kept text's length: hours for these.
TEST(SecretTexts, ALongRunThatNearlyHoldsAKeptTextAtEveryPlaceIsCleanedInOnePass) {
  const std::string kept = std::string(std::size_t{1} << 16, 'A') + "B";
  SecretTexts secrets;
  secrets.add(kept);
  std::string run(std::size_t{8} << 20, 'A');
  EXPECT_EQ(secrets.scrub(run), run);
  run += "B tail";
  EXPECT_EQ(secrets.scrub(run),
            std::string(run.size() - kept.size() - 5, 'A') + std::string(kSecretMark) + " tail");
}

}  // namespace
}  // namespace fq::util
