/*
 * Checks how credential profiles, JSON files in one folder, are listed, read, sorted by store and
 * written. The fixture fills a temporary folder with working profiles that name their keys in
 * different ways, and with damaged or misnamed entries; the tests on it share that set, so their
 * expected lists, secrets and errors depend on SetUp. Reading takes both the credentials folder
 * and the home folder, since a key may be inline text, a relative path, an absolute path or a path
 * under "~/".
 */
#include "credentials/credential_profiles.hpp"

#include <gtest/gtest.h>

#include "support/credentials_folder.hpp"
#include "support/demo_keys.hpp"
#include "support/special_files.hpp"

namespace fq::credentials {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing::kIssuer;

// Every way a profile names its keys, and every way a folder entry can fail to be one.
class CredentialProfiles : public ::testing::Test {
 protected:
  // A profile added or renamed here also changes the complete list that
  // ListsProfileNamedJsonEntriesInByteOrder expects.
  void SetUp() override {
    const auto ids = [](const char* key_id) {
      return json{{"ASC_KEY_ID", key_id}, {"ASC_ISSUER_ID", kIssuer}};
    };
    json inline_keys = ids("INLINE0001");
    inline_keys["ASC_P8"] = "  " + testing::canary_p8() + "  ";
    inline_keys["PLAY_SERVICE_ACCOUNT"] = "\n" + testing::canary_service_account() + " ";
    folder_.profile("inline", inline_keys);

    json relative = ids("RELATIVE01");
    relative["ASC_P8"] = "relative/app-store-connect.p8";
    relative["PLAY_SERVICE_ACCOUNT"] = "relative/play-service-account.json";
    folder_.profile("relative", relative);
    folder_.file("relative/app-store-connect.p8", "  p8 as written\n");
    folder_.file("relative/play-service-account.json", "{\"client_email\": \"r@x\"}\n");

    json home = ids("HOMEKEY001");
    home["ASC_P8"] = "~/keys/home.p8";
    folder_.profile("home", home);
    fs::create_directories(folder_.home() / "keys");
    testing::write_file(folder_.home() / "keys/home.p8", "home key");

    json absolute = ids("ABSOLUTE01");
    // This file lies beside the credentials folder, not in it; for reading, an absolute path is
    // followed there.
    absolute["ASC_P8"] = (folder_.root / "outside.p8").string();
    folder_.profile("absolute", absolute);
    testing::write_file(folder_.root / "outside.p8", "absolute key");

    // A profile without ASC_P8 still reads as an App Store key, with empty key text. The next
    // profile differs: it names a key file that does not exist, and that is an error.
    folder_.profile("no-key", ids("NOKEY00001"));
    json gone = ids("GONE000001");
    gone["ASC_P8"] = "gone.p8";
    folder_.profile("gone", gone);
    json latin1 = ids("LATIN10001");
    latin1["ASC_P8"] = "latin1.p8";
    folder_.profile("latin1", latin1);
    // 0xE9 opens a three-byte sequence in UTF-8, and here the text ends after it, so the file can
    // be read but fails the encoding check.
    folder_.file("latin1.p8", "caf\xE9");

    // A number in place of text and a value of white space alone are both reported as if the
    // member were absent.
    folder_.profile("typed", {{"ASC_KEY_ID", 5}, {"ASC_ISSUER_ID", kIssuer}});
    folder_.profile("blank-issuer", {{"ASC_KEY_ID", "BLANK00001"}, {"ASC_ISSUER_ID", " \t"}});
    folder_.profile("extra", {{"PLAY_SERVICE_ACCOUNT", "{\"client_email\": \"e@x\"}"},
                              {"PLAY_DEVELOPER_ID", " 5550000000000000001 "},
                              {"label", "Extra"},
                              {"nested", {{"kept", true}}},
                              {"count", 3}});
    folder_.file("damaged.json", "{\"ASC_KEY_ID\": ");
    folder_.file("array.json", "[]");
    // A directory with a profile's name is still listed, as x; reading it gives the system's "Is a
    // directory" error.
    fs::create_directories(folder_.dir() / "x.json");
    // None of these may show up in the list: a leading underscore or hyphen, a space, a byte
    // outside ASCII, or an ending other than .json.
    for (const char* not_a_profile : {"_hidden.json", "bad name.json", "-x.json", "notes.txt",
                                      "inline.json.tmp-1", "caf\xE9.json"}) {
      folder_.file(not_a_profile, "{}");
    }
  }

  util::OrError<Secret> secret(const char* name, state::AccountKind kind) const {
    return read_profile_secret(folder_.dir(), folder_.home(), name, kind);
  }

  testing::CredentialsFolder folder_;
};

TEST_F(CredentialProfiles, ListsProfileNamedJsonEntriesInByteOrder) {
  // Only the name decides: array, damaged and x are listed although none of them holds a usable
  // profile. The .json ending is taken off.
  const std::vector<std::string> expected = {
      "absolute", "array",  "blank-issuer", "damaged",  "extra", "gone", "home",
      "inline",   "latin1", "no-key",       "relative", "typed", "x"};
  EXPECT_EQ(list_credential_profiles(folder_.dir()), expected);
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(list_credential_profiles(folder_.root / "none").empty());
}

TEST_F(CredentialProfiles, ReadsEachKeyFromWhereItsProfileSays) {
  std::string trimmed_p8 = testing::canary_p8();
  // The canary key ends in one white-space character, which goes along with the blanks SetUp put
  // around it, so the expected text must lose it too.
  trimmed_p8.pop_back();
  const AppleSecret apple_inline{"INLINE0001", kIssuer, trimmed_p8};
  // A row without a secret expects the error text in full. "key file:" means the profile was read
  // but the file it names was not; "profile <name>:" means the profile itself failed. The name is
  // judged first: _hidden.json exists, yet the answer is "not a profile name".
  const struct {
    const char* name;
    state::AccountKind kind;
    std::optional<Secret> secret;
    const char* error;
  } cases[] = {
      // Inline values are trimmed; key files are taken exactly as read.
      {"inline", state::AccountKind::apple, apple_inline, ""},
      {"inline", state::AccountKind::play, PlaySecret{testing::canary_service_account()}, ""},
      {"relative", state::AccountKind::apple,
       AppleSecret{"RELATIVE01", kIssuer, "  p8 as written\n"}, ""},
      {"relative", state::AccountKind::play, PlaySecret{"{\"client_email\": \"r@x\"}\n"}, ""},
      {"home", state::AccountKind::apple, AppleSecret{"HOMEKEY001", kIssuer, "home key"}, ""},
      {"absolute", state::AccountKind::apple, AppleSecret{"ABSOLUTE01", kIssuer, "absolute key"},
       ""},
      {"no-key", state::AccountKind::apple, AppleSecret{"NOKEY00001", kIssuer, ""}, ""},
      {"extra", state::AccountKind::play, PlaySecret{"{\"client_email\": \"e@x\"}"}, ""},
      {"gone", state::AccountKind::apple, std::nullopt,
       "key file: No such file or directory (os error 2)"},
      {"latin1", state::AccountKind::apple, std::nullopt, "key file: not valid UTF-8"},
      {"no-key", state::AccountKind::play, std::nullopt, "profile no-key: no PLAY_SERVICE_ACCOUNT"},
      {"typed", state::AccountKind::apple, std::nullopt, "profile typed: no ASC_KEY_ID"},
      {"blank-issuer", state::AccountKind::apple, std::nullopt,
       "profile blank-issuer: no ASC_ISSUER_ID"},
      {"damaged", state::AccountKind::apple, std::nullopt, "profile damaged: not a JSON object"},
      {"array", state::AccountKind::play, std::nullopt, "profile array: not a JSON object"},
      {"x", state::AccountKind::play, std::nullopt, "profile x: Is a directory (os error 21)"},
      {"missing", state::AccountKind::play, std::nullopt,
       "profile missing: No such file or directory (os error 2)"},
      {"_hidden", state::AccountKind::play, std::nullopt, "profile _hidden: not a profile name"},
      {"../credentials/inline", state::AccountKind::play, std::nullopt,
       "profile ../credentials/inline: not a profile name"},
  };
  for (const auto& c : cases) {
    const auto read = secret(c.name, c.kind);
    // Stops here on a wrong outcome, before value() is asked of a read that failed.
    ASSERT_EQ(read.ok(), c.secret.has_value()) << c.name << ": " << read.error();
    if (c.secret) {
      EXPECT_EQ(read.value(), *c.secret) << c.name;
    } else {
      EXPECT_EQ(read.error(), c.error) << c.name;
    }
  }
}

// Every path form the tool allows for a key (absolute, "~/", relative, through a link) may name
// something that is not a key file; neither it nor the profile itself may hang or flood the read.
TEST_F(CredentialProfiles, SpecialFilesInPlaceOfAProfileOrAKeyAreRefusedAtOnce) {
  // The files that the profiles absolute, home and relative name, in that order. Those profiles
  // stay intact, so their errors come from the key file.
  const fs::path key_paths[] = {folder_.root / "outside.p8", folder_.home() / "keys/home.p8",
                                folder_.dir() / "relative/app-store-connect.p8"};
  for (const testing::SpecialFile kind : testing::kSpecialFiles) {
    for (const fs::path& key : key_paths) {
      // The size is over the limit for a key file: 1 MiB against 64 KiB.
      testing::place_special_file(kind, key, 1024 * 1024);
    }
    for (const char* name : {"absolute", "home", "relative"}) {
      EXPECT_EQ(secret(name, state::AccountKind::apple).error(),
                "key file: " + testing::special_file_error(kind, "larger than 64 KiB"))
          << name << ", " << testing::special_file_name(kind);
    }
    // Now the profile itself is replaced. Its limit is higher than a key's, 1 MiB, so the size
    // given is 2 MiB.
    testing::place_special_file(kind, folder_.dir() / "inline.json", 2 * 1024 * 1024);
    EXPECT_EQ(secret("inline", state::AccountKind::play).error(),
              "profile inline: " + testing::special_file_error(kind, "larger than 1 MiB"))
        << testing::special_file_name(kind);
  }
}

TEST_F(CredentialProfiles, StoreKindsAndDeveloperIds) {
  using K = state::AccountKind;
  // An App Store profile needs a key id and an issuer but no key text, as no-key shows. A profile
  // that cannot be read serves no store, and this call gives an empty list where
  // read_profile_secret gives an error.
  const struct {
    const char* name;
    std::vector<state::AccountKind> kinds;
  } cases[] = {
      {"inline", {K::apple, K::play}},
      {"no-key", {K::apple}},
      {"extra", {K::play}},
      {"typed", {}},
      {"blank-issuer", {}},
      {"damaged", {}},
      {"x", {}},
      {"missing", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(profile_store_kinds(folder_.dir(), c.name), c.kinds) << c.name;

  // The stored value has a blank on each side; they are trimmed on reading.
  EXPECT_EQ(profile_developer_id(folder_.dir(), "extra"), "5550000000000000001");
  EXPECT_EQ(profile_developer_id(folder_.dir(), "inline"), std::nullopt);
  EXPECT_EQ(profile_developer_id(folder_.dir(), "damaged"), std::nullopt);
  // An id is 1 to 25 ASCII digits. 25 digits do not fit a 64-bit integer, so ids have to stay
  // text.
  for (const char* id : {"1234567890123456789012345", "5"}) EXPECT_TRUE(is_play_developer_id(id));
  // 26 digits are one too many, and the Arabic-Indic digits are refused although Unicode counts
  // them as digits.
  for (const char* id : {"12345678901234567890123456", "", "12a", "١٢", "-1", "1 2"}) {
    EXPECT_FALSE(is_play_developer_id(id)) << id;
  }
}

TEST(CredentialProfileValues, KeyValuesAndServiceAccountEmails) {
  // The test creates none of these paths, so the results come from joining alone.
  const fs::path dir = "/creds";
  const fs::path home = "/home/al";
  EXPECT_EQ(resolve_profile_path(dir, home, "~/k.p8"), "/home/al/k.p8");
  // Without a home folder "~" is an ordinary name, looked up in the credentials folder like other
  // relative paths.
  EXPECT_EQ(resolve_profile_path(dir, std::nullopt, "~/k.p8"), "/creds/~/k.p8");
  EXPECT_EQ(resolve_profile_path(dir, home, "/abs/k.p8"), "/abs/k.p8");
  EXPECT_EQ(resolve_profile_path(dir, home, "demo/k.p8"), "/creds/demo/k.p8");

  EXPECT_EQ(service_account_email(R"({"client_email": "a@b"})"), "a@b");
  // The blanks stay: the e-mail is returned as the service account holds it, unlike the trimmed
  // values of a profile.
  EXPECT_EQ(service_account_email(R"({"client_email": " a@b "})"), " a@b ");
  for (const char* no_email : {R"({"client_email": 5})", "[]", "not json", R"({"x": 1})"}) {
    EXPECT_EQ(service_account_email(no_email), std::nullopt) << no_email;
  }
}

TEST_F(CredentialProfiles, WritesTheProfileLayoutPrivately) {
  // The extra profile brings members that no key reading uses (label, nested, count), which have
  // to survive the write.
  json members = folder_.json("extra");
  members["ZZ"] = "\xC3\xA9";
  ASSERT_EQ(write_profile_object(folder_.dir(), "written", members), std::nullopt);
  // Members come out in byte order, capitals before small letters, indented by two spaces. The
  // e-acute stays as UTF-8 bytes, not an escape, and the blanks around the developer id stay,
  // since trimming belongs to reading.
  EXPECT_EQ(folder_.text("written.json"),
            "{\n"
            "  \"PLAY_DEVELOPER_ID\": \" 5550000000000000001 \",\n"
            "  \"PLAY_SERVICE_ACCOUNT\": \"{\\\"client_email\\\": \\\"e@x\\\"}\",\n"
            "  \"ZZ\": \"\xC3\xA9\",\n"
            "  \"count\": 3,\n"
            "  \"label\": \"Extra\",\n"
            "  \"nested\": {\n"
            "    \"kept\": true\n"
            "  }\n"
            "}\n");
  // The owner may read and write; nobody else has access.
  EXPECT_EQ(testing::mode_of(folder_.dir() / "written.json"), 0600u);
}

}  // namespace
}  // namespace fq::credentials
