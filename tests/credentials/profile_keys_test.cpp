/*
 * Checks how a key is given a profile name, written under it and taken out again. The helpers
 * follow that path: find picks the name, add writes the key there, and remove moves it into
 * .removed. All work on one temporary folder, so the name a key gets depends on the profiles that
 * earlier calls left. Key texts are stored as files in a folder named after the profile, while the
 * profile's JSON holds the ids and the relative paths to those files.
 */
#include "credentials/profile_keys.hpp"

#include <gtest/gtest.h>

#include "credentials/credential_profiles.hpp"
#include "credentials/profile_removal.hpp"
#include "support/credentials_folder.hpp"
#include "support/demo_keys.hpp"

namespace fq::credentials {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::mode_of;

using testing::kIssuer;
// A fixed stamp makes the removal folders predictable: profile studio goes to
// .removed/studio-20260102T030405Z.
constexpr const char* kStamp = "20260102T030405Z";

// An empty p8 stands for a key given by its ids alone, with no text to store.
AppleSecret apple(const std::string& key_id, const std::string& p8 = testing::canary_p8()) {
  return {key_id, kIssuer, p8};
}
PlaySecret play(const std::string& email) {
  return {testing::canary_service_account(email)};
}

class ProfileKeys : public ::testing::Test {
 protected:
  // The label matters only when no profile holds the key yet; otherwise the holder's name is
  // returned.
  std::string find(const std::string& label, const Secret& secret) const {
    return find_profile_for_secret(folder_.dir(), folder_.home(), label, secret);
  }
  // Files the key as adding an account does.
  std::string add(const std::string& label, const Secret& secret) const {
    const std::string name = find(label, secret);
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a string.
    EXPECT_EQ(write_profile(folder_.dir(), folder_.home(), name, label, secret), std::nullopt)
        << name;
    return name;
  }
  util::ErrorText remove(const std::string& name, state::AccountKind kind) const {
    return remove_profile_key(folder_.dir(), folder_.home(), name, kind, kStamp);
  }
  fs::path removed(const std::string& relative) const {
    return folder_.dir() / ".removed" / relative;
  }

  testing::CredentialsFolder folder_;
};

TEST_F(ProfileKeys, AKeyAlreadyHeldGoesBackIntoItsProfile) {
  // The label is put in lower case and its space becomes a hyphen.
  EXPECT_EQ(add("My Studio", apple("KEY0000001")), "my-studio");
  // The key id finds the profile; the other label and the missing key text make no difference.
  EXPECT_EQ(add("Other label", apple("KEY0000001", "")), "my-studio");
  EXPECT_EQ(add("Play", play("a@x")), "play");
  // Play keys are matched by the client e-mail of the service account.
  EXPECT_EQ(add("Different", play("a@x")), "play");
  // The same e-mail behind a "~/" path still counts.
  fs::create_directories(folder_.home() / "keys");
  testing::write_file(folder_.home() / "keys/sa.json", testing::canary_service_account("h@x"));
  folder_.profile("tool", {{"PLAY_SERVICE_ACCOUNT", "~/keys/sa.json"}});
  EXPECT_EQ(find("Anything", play("h@x")), "tool");
}

TEST_F(ProfileKeys, NewKeysTakeTheFirstNameThatDoesNotServeTheirStore) {
  EXPECT_EQ(add("Studio", apple("KEY0000001")), "studio");
  EXPECT_EQ(add("Studio", play("p@x")), "studio");  // beside the App Store key
  // studio already holds an App Store key with another id, so the store's name is appended, and
  // after that a number starting at 2.
  EXPECT_EQ(add("Studio", apple("KEY0000002")), "studio-apple");
  EXPECT_EQ(add("Studio", apple("KEY0000003")), "studio-apple-2");
  EXPECT_EQ(add("Studio", apple("KEY0000004")), "studio-apple-3");
  // Names are tried for each store by itself: the three studio-apple profiles do not push this one
  // to a number.
  EXPECT_EQ(add("Studio", play("q@x")), "studio-play");
  const auto studio = folder_.json("studio");
  EXPECT_EQ(studio["ASC_KEY_ID"], "KEY0000001");
  EXPECT_EQ(studio["PLAY_SERVICE_ACCOUNT"], "studio/play-service-account.json");

  // A damaged profile never takes a key, but its name is not free either.
  folder_.file("broken.json", "{");
  fs::create_directories(folder_.dir() / "folder.json");
  EXPECT_EQ(find("Broken", apple("KEY0000005")), "broken");
  // Nothing in this label can be used in a profile name, so the fixed name account takes its
  // place.
  EXPECT_EQ(find("___", play("r@x")), "account");
}

TEST_F(ProfileKeys, WritesKeysAndProfilesForTheUserAlone) {
  ::umask(022);
  // Under a mask of 022 an ordinary new file would get 0644 and a folder 0755, so the 0600 and
  // 0700 expected below have to come from the writing code.
  EXPECT_EQ(add("Studio", apple("KEY0000001")), "studio");
  EXPECT_EQ(add("Studio", play("p@x")), "studio");
  EXPECT_EQ(folder_.text("studio/app-store-connect.p8"), testing::canary_p8());
  EXPECT_EQ(folder_.text("studio/play-service-account.json"),
            testing::canary_service_account("p@x"));
  // The second write added its Play member to the file the first one made. Both key paths are
  // relative to the credentials folder.
  EXPECT_EQ(folder_.text("studio.json"),
            "{\n"
            "  \"ASC_ISSUER_ID\": \"69a6de70-8a5e-47e3-e053-5b8c7c11a4d1\",\n"
            "  \"ASC_KEY_ID\": \"KEY0000001\",\n"
            "  \"ASC_P8\": \"studio/app-store-connect.p8\",\n"
            "  \"PLAY_SERVICE_ACCOUNT\": \"studio/play-service-account.json\",\n"
            "  \"label\": \"Studio\"\n"
            "}\n");
  for (const char* file :
       {"studio.json", "studio/app-store-connect.p8", "studio/play-service-account.json"}) {
    EXPECT_EQ(mode_of(folder_.dir() / file), 0600u) << file;
  }
  EXPECT_EQ(mode_of(folder_.dir() / "studio"), 0700u);

  // A folder made from nothing is private down from its first missing part.
  const fs::path fresh = folder_.root / "new" / "credentials";
  ASSERT_EQ(write_profile(fresh, std::nullopt, "x", "X", apple("KEY0000009")), std::nullopt);
  for (const fs::path& made : {folder_.root / "new", fresh, fresh / "x"}) {
    EXPECT_EQ(mode_of(made), 0700u) << made;
  }
}

TEST_F(ProfileKeys, RewritesKeepWhatOthersWroteAndNeverADamagedProfile) {
  // The label is a number and the Play key sits in a file that write_profile would name
  // differently; both have to be left as they are, like the two members that are unknown to it.
  folder_.profile("tool", {{"ASC_VENDOR_NUMBER", "8"},
                           {"PLAY_SERVICE_ACCOUNT", "tool/sa.json"},
                           {"label", 7},
                           {"custom", {1, 2}}});
  folder_.file("tool/sa.json", testing::canary_service_account("t@x"));
  ASSERT_EQ(write_profile(folder_.dir(), folder_.home(), "tool", " Label ", apple("KEY0000001")),
            std::nullopt);
  const json expected = {{"ASC_ISSUER_ID", kIssuer},
                         {"ASC_KEY_ID", "KEY0000001"},
                         {"ASC_P8", "tool/app-store-connect.p8"},
                         {"ASC_VENDOR_NUMBER", "8"},
                         {"PLAY_SERVICE_ACCOUNT", "tool/sa.json"},
                         {"custom", {1, 2}},
                         {"label", 7}};
  // Only the issuer, the key id and the key path are new. The label 7 was not replaced by "Label".
  EXPECT_EQ(folder_.json("tool"), expected);
  ASSERT_EQ(write_profile(folder_.dir(), folder_.home(), "fresh", " Label ", play("f@x")),
            std::nullopt);
  // A new profile does take the label, trimmed.
  EXPECT_EQ(folder_.json("fresh")["label"], "Label");

  const std::string damaged = "{\"ASC_KEY_ID\": \"KEY0000001\",";
  folder_.file("damaged.json", damaged);
  // The refusal comes before anything is written: the damaged text is unchanged and no key folder
  // appears beside it.
  EXPECT_EQ(write_profile(folder_.dir(), folder_.home(), "damaged", "D", apple("KEY0000002")),
            "profile damaged: not a JSON object");
  EXPECT_EQ(folder_.text("damaged.json"), damaged);
  EXPECT_FALSE(fs::exists(folder_.dir() / "damaged"));
  EXPECT_EQ(write_profile(folder_.dir(), folder_.home(), "../x", "D", apple("KEY0000002")),
            "profile ../x: not a profile name");
}

TEST_F(ProfileKeys, AnAppStoreKeyWithoutTextKeepsTheKeyFileItsProfileNames) {
  add("Studio", apple("KEY0000001"));
  // Without key text, the path in ASC_P8 and the file behind it must stay; writing the empty text
  // would destroy the stored key.
  ASSERT_EQ(
      write_profile(folder_.dir(), folder_.home(), "studio", "Studio", apple("KEY0000001", "")),
      std::nullopt);
  EXPECT_EQ(folder_.text("studio/app-store-connect.p8"), testing::canary_p8());
  EXPECT_EQ(folder_.json("studio")["ASC_P8"], "studio/app-store-connect.p8");

  // A key id that does not come back the same is a failed write.
  folder_.profile(
      "odd", {{"ASC_KEY_ID", "KEY0000002"}, {"ASC_ISSUER_ID", kIssuer}, {"ASC_P8", "missing.p8"}});
  // Reading the key back opens missing.p8, which the profile still names, and that error becomes
  // the result of the write.
  EXPECT_EQ(write_profile(folder_.dir(), folder_.home(), "odd", "Odd", apple("KEY0000002", "")),
            "key file: No such file or directory (os error 2)");
  folder_.file("spaced/key.p8", "k");
  folder_.profile("spaced", {{"ASC_P8", "spaced/key.p8"}});
  // Values are trimmed on reading, so " KEY0000003" comes back as "KEY0000003" and the comparison
  // fails.
  EXPECT_EQ(write_profile(folder_.dir(), folder_.home(), "spaced", "S", apple(" KEY0000003", "")),
            "profile spaced: the key did not read back the same");
}

TEST_F(ProfileKeys, PlayDeveloperIds) {
  add("Play", play("p@x"));
  // The rows run in order on one profile. The two refused ids leave the first row's 25 digits in
  // place, and the empty id clears them.
  const struct {
    const char* id;
    std::optional<std::string> error;
    std::optional<std::string> stored;
  } cases[] = {
      {"1234567890123456789012345", std::nullopt, "1234567890123456789012345"},
      {"12345678901234567890123456",
       "the Play developer id is the digits in play.google.com/console/u/0/developers/<id>",
       "1234567890123456789012345"},
      {"12a", "the Play developer id is the digits in play.google.com/console/u/0/developers/<id>",
       "1234567890123456789012345"},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(set_play_developer_id(folder_.dir(), "play", c.id), c.error) << c.id;
    EXPECT_EQ(profile_developer_id(folder_.dir(), "play"), c.stored) << c.id;
  }
  // Clearing takes the member out instead of storing an empty text.
  EXPECT_FALSE(folder_.json("play").contains("PLAY_DEVELOPER_ID"));
  // An id can be set only on a profile that exists.
  EXPECT_EQ(set_play_developer_id(folder_.dir(), "none", "1"),
            "profile none: No such file or directory (os error 2)");
}

TEST_F(ProfileKeys, RemovingOneStoreKeepsTheOtherAndTheDeveloperId) {
  add("Studio", apple("KEY0000001"));
  add("Studio", play("p@x"));
  // Neither member is written by add. The vendor number has to leave with the App Store key, while
  // the developer id belongs to the Play side and has to stay.
  json profile = folder_.json("studio");
  profile["ASC_VENDOR_NUMBER"] = "88";
  profile["PLAY_DEVELOPER_ID"] = "42";
  folder_.profile("studio", profile);

  ASSERT_EQ(remove("studio", state::AccountKind::apple), std::nullopt);
  EXPECT_EQ(folder_.json("studio"),
            (json{{"PLAY_DEVELOPER_ID", "42"},
                  {"PLAY_SERVICE_ACCOUNT", "studio/play-service-account.json"},
                  {"label", "Studio"}}));
  // The key file is moved, not deleted, into a folder named after the profile and the stamp.
  EXPECT_EQ(testing::read_file(removed("studio-20260102T030405Z/app-store-connect.p8")),
            testing::canary_p8());
  EXPECT_FALSE(fs::exists(folder_.dir() / "studio/app-store-connect.p8"));
  EXPECT_EQ(mode_of(folder_.dir() / ".removed"), 0700u);
  EXPECT_EQ(mode_of(removed("studio-20260102T030405Z")), 0700u);
}

TEST_F(ProfileKeys, RemovingTheLastKeyMovesTheProfileAndItsEmptyFolder) {
  add("Play", play("p@x"));
  // With its last key gone, the profile file is moved too, and the emptied key folder disappears.
  // This stamp differs from kStamp, which the second removal below uses for the same profile name,
  // so the two do not meet in one folder.
  ASSERT_EQ(remove_profile_key(folder_.dir(), folder_.home(), "play", state::AccountKind::play,
                               "20260101T000000Z"),
            std::nullopt);
  EXPECT_FALSE(fs::exists(folder_.dir() / "play.json"));
  EXPECT_FALSE(fs::exists(folder_.dir() / "play"));
  const fs::path moved = removed("play-20260101T000000Z");
  EXPECT_EQ(testing::read_file(moved / "play-service-account.json"),
            testing::canary_service_account("p@x"));
  EXPECT_TRUE(fs::exists(moved / "play.json"));

  // A key folder the user keeps other files in stays.
  add("Play", play("p@x"));
  folder_.file("play/notes.txt", "mine");
  ASSERT_EQ(remove("play", state::AccountKind::play), std::nullopt);
  EXPECT_EQ(folder_.text("play/notes.txt"), "mine");
}

TEST_F(ProfileKeys, RemovalNeverMovesAFileOutsideTheCredentialsFolder) {
  // A sibling of the credentials folder, so "../outside/abs.p8" leads into it.
  const fs::path outside = folder_.root / "outside";
  fs::create_directories(outside);
  for (const char* name : {"abs.p8", "linked.p8", "via-folder.p8", "home.p8"}) {
    testing::write_file(outside / name, name);
  }
  fs::create_symlink(outside / "linked.p8", folder_.dir() / "linked.p8");
  fs::create_directory_symlink(outside, folder_.dir() / "linked-folder");
  fs::create_directories(folder_.home());
  fs::create_symlink(outside / "home.p8", folder_.home() / "home.p8");
  // Each path leads out of the folder, directly or through a link, except the last two: inline
  // holds the key's text instead of a path, and "." is the credentials folder itself. In none of
  // the rows may a file be moved.
  const struct {
    const char* profile;
    std::string path;
  } cases[] = {
      {"absolute", (outside / "abs.p8").string()},
      {"dots", "../outside/abs.p8"},
      {"link", "linked.p8"},
      {"linked-dir", "linked-folder/via-folder.p8"},
      {"home", "~/home.p8"},
      {"inline", testing::canary_p8()},
      {"folder", "."},
  };
  for (const auto& c : cases) {
    // The Play member gives the profile a reason to remain after the App Store key is gone, so its
    // content can still be compared. x.json is never created, as removing the other store's key
    // does not need it.
    folder_.profile(c.profile, {{"ASC_KEY_ID", "KEY0000001"},
                                {"ASC_ISSUER_ID", kIssuer},
                                {"ASC_P8", c.path},
                                {"PLAY_SERVICE_ACCOUNT", "x.json"}});
    // Leaving the file where it is does not count as a failure: the App Store members are still
    // taken out.
    ASSERT_EQ(remove(c.profile, state::AccountKind::apple), std::nullopt) << c.profile;
    EXPECT_EQ(folder_.json(c.profile), (json{{"PLAY_SERVICE_ACCOUNT", "x.json"}})) << c.profile;
  }
  for (const char* name : {"abs.p8", "linked.p8", "via-folder.p8", "home.p8"}) {
    EXPECT_EQ(testing::read_file(outside / name), name);
  }
  // The link stays as well, not just the file it points to.
  EXPECT_TRUE(fs::is_symlink(folder_.dir() / "linked.p8"));

  // A link inside the folder to a key inside it moves the key it leads to.
  folder_.file("real/key.p8", "inside");
  fs::create_symlink(folder_.dir() / "real/key.p8", folder_.dir() / "alias.p8");
  folder_.profile("alias", {{"ASC_KEY_ID", "K"}, {"ASC_ISSUER_ID", "I"}, {"ASC_P8", "alias.p8"}});
  ASSERT_EQ(remove("alias", state::AccountKind::apple), std::nullopt);
  // The moved file carries the name of the link's target, key.p8, not alias.p8.
  EXPECT_EQ(testing::read_file(removed(std::string("alias-") + kStamp + "/key.p8")), "inside");
}

TEST_F(ProfileKeys, RemovalNeverReplacesWhatIsAlreadyRemoved) {
  add("Studio", apple("KEY0000001"));
  // Exactly the path that removal will build from the profile name, the stamp and the key's file
  // name, so the move meets an existing file.
  const fs::path earlier = removed(std::string("studio-") + kStamp + "/app-store-connect.p8");
  fs::create_directories(earlier.parent_path());
  testing::write_file(earlier, "earlier key");

  // The failed move ends the removal before the profile is changed. Key file and profile both
  // stay, so the key is still usable and a removal under another stamp remains possible.
  const auto error = remove("studio", state::AccountKind::apple);
  ASSERT_TRUE(error);
  // Only the end is compared, as the path starts with the temporary folder.
  EXPECT_TRUE(
      error->ends_with("credentials/studio/app-store-connect.p8: File exists (os error 17)"))
      << *error;
  EXPECT_EQ(testing::read_file(earlier), "earlier key");
  EXPECT_EQ(folder_.text("studio/app-store-connect.p8"), testing::canary_p8());
  EXPECT_EQ(folder_.json("studio")["ASC_KEY_ID"], "KEY0000001");

  EXPECT_EQ(remove("damaged", state::AccountKind::play),
            "profile damaged: No such file or directory (os error 2)");
}

}  // namespace
}  // namespace fq::credentials
