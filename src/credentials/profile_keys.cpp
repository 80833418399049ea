/*
 * Chooses the profile a key belongs in and stores it there. find_profile_for_secret only reads and
 * gives a name; write_profile then merges the key into that profile, writes the files and reads
 * the result back. set_play_developer_id changes a single member of a profile that must already
 * exist. The writers load the present object first and save it whole, which is how members unknown
 * here survive.
 */
#include "credentials/profile_keys.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "credentials/credential_profiles.hpp"
#include "credentials/private_files.hpp"
#include "credentials/profile_names.hpp"
#include "util/white_space.hpp"

namespace fq::credentials {
namespace {

// Where the Play developer id can be read off the console's address.
constexpr const char* kDeveloperIdMessage =
    "the Play developer id is the digits in play.google.com/console/u/0/developers/<id>";

bool serves(const std::filesystem::path& credentials_dir, const std::string& name,
            state::AccountKind kind) {
  const auto kinds = profile_store_kinds(credentials_dir, name);
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// An App Store key is recognised by the id in the profile, without opening its key file. A Play
// key needs the stored account text read, as the email is inside it. Comparing emails and not
// whole texts sends a new key of the same service account to the profile that holds the old one.
bool holds_key(const std::filesystem::path& credentials_dir,
               const std::optional<std::filesystem::path>& home_dir, const std::string& name,
               const Secret& secret) {
  if (const auto* apple = std::get_if<AppleSecret>(&secret)) {
    const auto profile = read_profile(credentials_dir, name);
    return profile.ok() && profile_value(profile.value(), "ASC_KEY_ID") == apple->key_id;
  }
  const auto email = service_account_email(std::get<PlaySecret>(secret).service_account);
  if (!email) return false;
  const auto held = read_profile_secret(credentials_dir, home_dir, name, state::AccountKind::play);
  return held.ok() &&
         service_account_email(std::get<PlaySecret>(held.value()).service_account) == email;
}

// Accepts one difference: a secret written without key text may come back with the text of a key
// file the profile already named. Then equal key ids are enough; otherwise the secrets must be
// equal.
bool read_back_matches(const Secret& written, const Secret& read) {
  if (written == read) return true;
  const auto* apple = std::get_if<AppleSecret>(&written);
  const auto* apple_read = std::get_if<AppleSecret>(&read);
  return apple != nullptr && apple_read != nullptr && apple->p8.empty() &&
         apple->key_id == apple_read->key_id;
}

// The path is relative, such as "work/app-store-connect.p8", and resolve_profile_path looks for it
// inside the credentials folder, so the profile does not depend on where that folder lies.
std::string key_path(std::string_view name, const char* file) {
  return std::string(name) + "/" + file;
}

}  // namespace

std::string find_profile_for_secret(const std::filesystem::path& credentials_dir,
                                    const std::optional<std::filesystem::path>& home_dir,
                                    std::string_view label, const Secret& secret) {
  const std::vector<std::string> names = list_credential_profiles(credentials_dir);
  for (const std::string& name : names) {
    if (holds_key(credentials_dir, home_dir, name, secret)) return name;
  }
  const state::AccountKind kind = secret_kind(secret);
  const auto free_for_key = [&](const std::string& name) {
    // A name not in the list is free at once; a listed one is free while it does not serve this
    // store, so one profile can hold a key for each store. The search needs the list sorted, as
    // list_credential_profiles returns it.
    return !std::binary_search(names.begin(), names.end(), name) ||
           !serves(credentials_dir, name, kind);
  };
  const std::string base = profile_base_name(label);
  if (free_for_key(base)) return base;
  const std::string with_kind = base + "-" + state::account_kind_text(kind);
  if (free_for_key(with_kind)) return with_kind;
  // This ends because the list is finite: each number gives a new name, and one that is not listed
  // is free.
  for (int number = 2;; ++number) {
    std::string candidate = with_kind + "-" + std::to_string(number);
    if (free_for_key(candidate)) return candidate;
  }
}

util::ErrorText write_profile(const std::filesystem::path& credentials_dir,
                              const std::optional<std::filesystem::path>& home_dir,
                              std::string_view name, std::string_view label, const Secret& secret) {
  const std::string profile_name(name);
  if (!is_profile_name(name)) return "profile " + profile_name + ": not a profile name";
  if (auto error = util::ensure_private_dir(credentials_dir)) return error;

  ProfileObject profile = ProfileObject::object();
  struct stat info {};
  // read_profile fails for a missing file as well as a damaged one, so existence is tested
  // separately. A profile that is there but cannot be read stops the write before any key file is
  // touched.
  if (::stat(profile_file_path(credentials_dir, name).c_str(), &info) == 0) {
    auto existing = read_profile(credentials_dir, name);
    if (!existing.ok()) return existing.error();
    profile = std::move(existing.value());
  }

  const std::filesystem::path key_folder = credentials_dir / profile_name;
  if (auto error = util::ensure_private_dir(key_folder)) return error;
  if (const auto* play = std::get_if<PlaySecret>(&secret)) {
    // The key file is written before the profile that points at it. If this write fails, the
    // function returns with the profile file unchanged.
    if (auto error = write_private_file(key_folder / kPlayKeyFile, play->service_account)) {
      return error;
    }
    profile["PLAY_SERVICE_ACCOUNT"] = key_path(name, kPlayKeyFile);
  } else {
    const auto& apple = std::get<AppleSecret>(secret);
    // With no key text, an "ASC_P8" loaded from the existing profile stays in the object and goes
    // back to the file with the new ids.
    if (!apple.p8.empty()) {
      if (auto error = write_private_file(key_folder / kAppleKeyFile, apple.p8)) return error;
      profile["ASC_P8"] = key_path(name, kAppleKeyFile);
    }
    profile["ASC_KEY_ID"] = apple.key_id;
    profile["ASC_ISSUER_ID"] = apple.issuer_id;
  }
  if (!profile.contains("label")) profile["label"] = util::trim_white_space(label);
  if (auto error = write_profile_object(credentials_dir, name, profile)) return error;

  // Reads by the route later readers take, from profile to member to key file, so a wrong path
  // shows up here as well as a wrong text.
  const auto read_back = read_profile_secret(credentials_dir, home_dir, name, secret_kind(secret));
  if (!read_back.ok()) return read_back.error();
  if (!read_back_matches(secret, read_back.value())) {
    return "profile " + profile_name + ": the key did not read back the same";
  }
  return std::nullopt;
}

util::ErrorText set_play_developer_id(const std::filesystem::path& credentials_dir,
                                      std::string_view name, std::string_view developer_id) {
  auto profile = read_profile(credentials_dir, name);
  if (!profile.ok()) return profile.error();
  if (developer_id.empty()) {
    // Erasing a member that is not there does nothing, so clearing an unset id succeeds.
    profile.value().erase("PLAY_DEVELOPER_ID");
  } else if (!is_play_developer_id(developer_id)) {
    return kDeveloperIdMessage;
  } else {
    profile.value()["PLAY_DEVELOPER_ID"] = developer_id;
  }
  return write_profile_object(credentials_dir, name, profile.value());
}

}  // namespace fq::credentials
