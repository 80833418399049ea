#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "credentials/secret.hpp"
#include "state/saved_state.hpp"
#include "util/file_io.hpp"
#include "util/or_error.hpp"

// The credentials folder shared with the command-line tool: one profile file per key holder
// ("<name>.json", a JSON object of texts), a key folder per profile ("<name>/") with the key
// files this program writes, and ".removed" for keys taken out. The tool reads these files
// too, so their format is its format.
namespace fq::credentials {

// A profile is the file "<name>.json" directly in the credentials folder.
inline constexpr std::string_view kProfileExtension = ".json";
inline constexpr const char* kAppleKeyFile = "app-store-connect.p8";
inline constexpr const char* kPlayKeyFile = "play-service-account.json";
inline constexpr const char* kRemovedFolder = ".removed";

using ProfileObject = nlohmann::json;

// The names of the "<name>.json" entries whose name is a profile name, in ascending byte order.
// A folder that cannot be listed lists nothing; entries are not tested for being files.
std::vector<std::string> list_credential_profiles(const std::filesystem::path& credentials_dir);

std::filesystem::path profile_file_path(const std::filesystem::path& credentials_dir,
                                        std::string_view name);

// The profile file's object. Errors, each starting "profile <name>: ": "not a profile name",
// the system's text when the file cannot be read as text, "not a JSON object".
util::OrError<ProfileObject> read_profile(const std::filesystem::path& credentials_dir,
                                          std::string_view name);

// A string member trimmed of white space; a missing member, another type and a blank text are
// all none.
std::optional<std::string> profile_value(const ProfileObject& profile, const char* member);

// Where a key path of a profile points: "~/..." inside the home folder (when known), an
// absolute path as it is, anything else inside the credentials folder.
std::filesystem::path resolve_profile_path(const std::filesystem::path& credentials_dir,
                                           const std::optional<std::filesystem::path>& home_dir,
                                           std::string_view value);

// The key named by an "ASC_P8" or "PLAY_SERVICE_ACCOUNT" value: the value itself when it holds
// a PEM private key or a JSON object, else the whole text of the file it names ("key file: "
// and the read error otherwise).
util::OrError<std::string> read_key_value(const std::filesystem::path& credentials_dir,
                                          const std::optional<std::filesystem::path>& home_dir,
                                          std::string_view value);

// The stores a profile serves: apple when it has both App Store ids, then play when it names a
// service account. A profile that cannot be read serves none.
std::vector<state::AccountKind> profile_store_kinds(const ProfileObject& profile);
std::vector<state::AccountKind> profile_store_kinds(const std::filesystem::path& credentials_dir,
                                                    std::string_view name);

// The secret of one store held by a profile, key files read.
util::OrError<Secret> read_profile_secret(const std::filesystem::path& credentials_dir,
                                          const std::optional<std::filesystem::path>& home_dir,
                                          std::string_view name, state::AccountKind kind);

// "client_email" of a service-account JSON text, when it has one as a string.
std::optional<std::string> service_account_email(std::string_view service_account);

// A Play developer id: 1 to 25 ASCII digits.
bool is_play_developer_id(std::string_view text);

// The profile's "PLAY_DEVELOPER_ID" when it is a valid developer id.
std::optional<std::string> profile_developer_id(const std::filesystem::path& credentials_dir,
                                                std::string_view name);

// Replaces the profile file with the object: two-space pretty JSON, members in ascending byte
// order, one final line feed; written atomically, flushed, readable by the user alone.
[[nodiscard]] util::ErrorText write_profile_object(const std::filesystem::path& credentials_dir,
                                                   std::string_view name,
                                                   const ProfileObject& profile);

}  // namespace fq::credentials
