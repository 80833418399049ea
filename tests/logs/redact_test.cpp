#include "logs/redact.hpp"

#include <gtest/gtest.h>

namespace fq::logs {
namespace {

std::string clean(std::string_view message) {
  return clean_log_message(message, std::nullopt);
}

TEST(Redact, KeywordValues) {
  const struct {
    const char* message;
    const char* cleaned;
  } cases[] = {
      {"token: abc123", "token: [redacted]"},
      {"Authorization: Bearer abc.def", "Authorization: Bearer [redacted]"},
      {"password='hunter2' next", "password='[redacted]' next"},
      {"tokens=5", "tokens=[redacted]"},
      {"token list", "token list"},
      {"{\"access_token\": \"x1\", \"n\": 2}", "{\"access_token\": \"[redacted]\", \"n\": 2}"},
      {"api_key=k&user=al", "api_key=[redacted]&user=al"},
      {"secret=a\tb c", "secret=[redacted] c"},
      {"AuthToken = basic Zm9v", "AuthToken = basic [redacted]"},
      {"p8:", "p8:"},
      {"the token", "the token"},
  };
  for (const auto& c : cases) EXPECT_EQ(clean(c.message), c.cleaned) << c.message;
}

TEST(Redact, OverlappingSpansAreReplacedOnce) {
  // "credential" and "token" both name a value; it is replaced once.
  EXPECT_EQ(clean("credential_token: v1 rest"), "credential_token: [redacted] rest");
  EXPECT_EQ(clean("password: secret=x"), "password: [redacted]");
}

TEST(Redact, Words) {
  const std::string long_token = "ab12" + std::string(36, 'c');
  const std::string long_piece = "x9" + std::string(30, 'y');
  const struct {
    std::string message;
    std::string cleaned;
  } cases[] = {
      {"mail al@example.com today", "mail [email] today"},
      {"@example.com and al@.com", "@example.com and al@.com"},
      {"id " + long_token + " end", "id [redacted] end"},
      {"file " + long_piece + ".json", "file [redacted].json"},
      {"/opt/" + long_piece + "/" + long_piece, "/opt/[redacted]/[redacted]"},
      {"/" + long_token, "/[redacted]"},
      {std::string(45, 'a'), std::string(45, 'a')},
      {"caf\xC3\xA9 " + long_token, "caf\xC3\xA9 [redacted]"},
  };
  for (const auto& c : cases) EXPECT_EQ(clean(c.message), c.cleaned) << c.message;
}

TEST(Redact, KeyBlocks) {
  const std::string pem =
      "-----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49\n-----END PRIVATE KEY-----";
  EXPECT_EQ(clean("key " + pem + " done"), "key [redacted key] done");
  EXPECT_EQ(clean("a " + pem + " b " + pem), "a [redacted key] b [redacted key]");
  EXPECT_EQ(clean("cut -----BEGIN PRIVATE KEY-----\nMIGT"), "cut [redacted key]");
  EXPECT_EQ(clean("half -----BEGIN X -----END"), "half [redacted key]");
}

// An output tail whose first lines scrolled away may start inside a key block.
TEST(Redact, KeyBlocksWhoseBeginLineIsGone) {
  const struct {
    std::string message;
    std::string cleaned;
  } cases[] = {
      {"sidecar stopped (exit code Some(1), signal None)\nMIGTAgEAMBMGByqGSM49\nAwEHBHkwdwIBAQQg+/="
       "\n-----END PRIVATE KEY-----\nbye",
       "sidecar stopped (exit code Some(1), signal None)\n[redacted key]\nbye"},
      {"MIGTAgEAMBMGByqGSM49\n-----END PRIVATE KEY-----", "[redacted key]"},
      {"echo: MIGTAgEAMB\\nAwEHBHkwdw\\n-----END PRIVATE KEY-----\\n\" done",
       "echo: [redacted key]\\n\" done"},
      {"tail:\nMIGTAgEAMBMGByqGSM49\n-----END EC PRIVATE KEY-----\n-----BEGIN "
       "X-----\nAAAA\n-----END "
       "X-----",
       "tail:\n[redacted key]\n[redacted key]"},
  };
  for (const auto& c : cases) EXPECT_EQ(clean(c.message), c.cleaned) << c.message;
}

TEST(Redact, ControlCharactersHomeAndInvalidBytes) {
  EXPECT_EQ(clean("a\r\nb\x01\tc\x7f\xC2\x85"
                  "d"),
            "a\nb\tcd");
  EXPECT_EQ(clean("bad \xFF byte"), "bad \xEF\xBF\xBD byte");
  EXPECT_EQ(clean_log_message("cwd /home/al, ok", std::string("/home/al")), "cwd ~, ok");
  EXPECT_EQ(clean_log_message("/x/y", std::string("/")), "/x/y");
}

TEST(Redact, EveryFormOfTheHomeFolderGoesWhateverFollowsIt) {
  const struct {
    std::string home;
    std::string message;
    std::string cleaned;
  } rows[] = {
      {"/home/al/", "at /home/al/x and /home/alice", "at ~/x and ~ice"},
      {"/home/al", "in /home/al. Then /home/al? /home/al! <a>/home/al</a>",
       "in ~. Then ~? ~! <a>~</a>"},
      {"/home/al", "/home/als and x/home/al", "~s and x~"},
      // Also at the start of another folder's name: the home folder's text never reaches the log.
      {"/home/al", "/home/al2/x /home/al-old/x /home/al.bak/x /home/al!x",
       "~2/x ~-old/x ~.bak/x ~!x"},
      {"/home/al", R"({"a":"\/home\/al2\/x"} %2Fhome%2Fal-old%2Fx %2Fhome%2Fal%2Eb)",
       R"({"a":"~2\/x"} ~-old%2Fx ~%2Eb)"},
      {"/home/al", "/home/al.\n%2Fhome%2Fal&x=1 %2Fhome%2Fal%3F %2Fhome%2Fal%",
       "~.\n~&x=1 ~%3F ~%"},
      // A quote in the home folder's name, escaped in JSON.
      {"/home/zo\"\u00EB q", R"({"cwd":"\/home\/zo\"\u00eb q\/x","b":"/home/zo\"\u00EB q"})",
       R"({"cwd":"~\/x","b":"~"})"},
      {"/home/zo\"\u00EB q", "{\"cwd\":\"/home/zo\\\"\u00EB q/x\"}", "{\"cwd\":\"~/x\"}"},
      // And in JSON quoted inside another JSON text, its quote escaped twice.
      {"/home/zo\"\u00EB q", R"({"msg":"{\"cwd\":\"\\/home\\/zo\\\"\\u00eb q\\/x\"}"})",
       R"({"msg":"{\"cwd\":\"~\\/x\"}"})"},
      {"C:\\Users\\al", R"({"msg":"{\"cwd\":\"C:\\\\Users\\\\al\\\\app\"}"})",
       R"({"msg":"{\"cwd\":\"~\\\\app\"}"})"},
      {"/home/al", R"({"cwd":"\/home\/al\/app","n":1})", R"({"cwd":"~\/app","n":1})"},
      {"/home/al", "file=%2Fhome%2Fal%2Fapp and %2fhome%2fal", "file=~%2Fapp and ~"},
      {"/home/a l", "file:///home/a%20l/x and %2Fhome%2Fa%20l and /home/a l",
       "file://~/x and ~ and ~"},
      {"C:\\Users\\al", R"({"cwd":"C:\\Users\\al\\app"} C:\Users\al)", R"({"cwd":"~\\app"} ~)"},
      // A blank or a letter outside ASCII: "\u"-escaped, form-encoded, composed or not.
      {"/home/j\u00F6rg", R"({"cwd":"\/home\/j\u00f6rg\/app"} /home/j\u00F6rg/x)",
       R"({"cwd":"~\/app"} ~/x)"},
      {"/home/j\u00F6rg", "/home/jo\u0308rg/x and %2Fhome%2Fjo%CC%88rg", "~/x and ~"},
      {"/home/jo\u0308rg", "/home/j\u00F6rg/x and %2fhome%2fj%c3%b6rg", "~/x and ~"},
      {"/home/a l", "path=%2Fhome%2Fa+l%2Fx&dir=/home/a+l/y", "path=~%2Fx&dir=~/y"},
      {"/home/\u00E5sa b", "q=%2Fhome%2F%C3%A5sa+b and \\/home\\/\\u00e5sa b", "q=~ and ~"},
      {"/home/\U0001F600", R"(at /home/\ud83d\ude00/x)", "at ~/x"},
      // Hex digits of either case in one text, "/" as a JSON "\u" escape, a URL encoded twice, and
      // the page's encodeURIComponent, which keeps ' ( ) ! * as they are.
      {"/home/al", "file=%2Fhome%2fal%2Fapp and %2fhome%2Fal", "file=~%2Fapp and ~"},
      {"/home/al", R"({"cwd":"\u002Fhome\u002Fal\u002Fapp"} \u002fhome\u002fal)",
       R"({"cwd":"~\u002Fapp"} ~)"},
      {"/home/al", "next=%252Fhome%252Fal%252Fx and %252fhome%252Fal", "next=~%252Fx and ~"},
      {"/home/o'neil", "open?path=%2Fhome%2Fo'neil%2Fapp and %2Fhome%2Fo%27neil",
       "open?path=~%2Fapp and ~"},
      {"/home/al (work)!", "path=%2Fhome%2Fal%20(work)!%2Fx", "path=~%2Fx"},
      {"/home/al", "%2Fhome%2FAl and %2Fhome%2Fal%2", "%2Fhome%2FAl and ~%2"},
      {"/Home/Al", "/home/al stays", "/home/al stays"},
      {"/", "/x/y", "/x/y"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(clean_log_message(row.message, row.home), row.cleaned) << row.message;
  }
}

// Whatever character follows the home folder, in whichever spelling, the folder's text goes:
// the characters here are ones a folder name may well go on with.
TEST(Redact, TheHomeFolderGoesBeforeAnyCharacterInEverySpelling) {
  const struct {
    std::string home;
    std::vector<std::string> spellings;      // as it is or decomposed, JSON-escaped once or twice
    std::vector<std::string> url_spellings;  // percent- or form-encoded, once or twice
  } homes[] = {
      {"/home/al", {"/home/al", R"(\/home\/al)", R"(\\/home\\/al)"}, {"%2Fhome%2Fal"}},
      {"/home/j\u00F6rg",
       {"/home/j\u00F6rg", "/home/jo\u0308rg", R"(\/home\/j\u00f6rg)"},
       {"%2Fhome%2Fj%C3%B6rg", "%252Fhome%252Fjo%25CC%2588rg"}},
      {"/home/zo\"\u00EB q",
       {"/home/zo\"\u00EB q", "/home/zo\\\"\u00EB q", "/home/zo\\\\\\\"\u00EB q"},
       {"%2Fhome%2Fzo%22%C3%AB+q", "%2Fhome%2Fzo%22e%CC%88%20q"}},
  };
  const struct {
    std::string as_is;
    std::string url_encoded;
  } followers[] = {
      {"\u201C", "%E2%80%9C"},
      {"\u201D", "%E2%80%9D"},
      {"\u2018", "%E2%80%98"},
      {"\u2019", "%E2%80%99"},
      {"`", "%60"},
      {"|", "%7C"},
      {"=", "%3D"},
      {"\u2026", "%E2%80%A6"},
      {"\u00A0", "%C2%A0"},
      {"2", "2"},
      {"-old", "-old"},
      {".bak", "%2Ebak"},
  };
  for (const auto& home : homes) {
    for (const auto& follower : followers) {
      for (const auto& spelling : home.spellings) {
        EXPECT_EQ(clean_log_message("at " + spelling + follower.as_is + " x", home.home),
                  "at ~" + follower.as_is + " x")
            << spelling << follower.as_is;
      }
      for (const auto& spelling : home.url_spellings) {
        EXPECT_EQ(clean_log_message("q=" + spelling + follower.url_encoded, home.home),
                  "q=~" + follower.url_encoded)
            << spelling << follower.url_encoded;
      }
    }
  }
}

}  // namespace
}  // namespace fq::logs
