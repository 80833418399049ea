/*
 * Reads and writes the profile files of a credentials folder and turns their members into usable
 * keys. Reading starts in read_profile, which checks the name, then the text, then the JSON before
 * a member is looked at. profile_value then treats blank and missing members alike, and
 * read_key_value follows a key member to its file unless the value is the key itself. Nothing is
 * cached, so each call sees the folder as it is at that moment.
 */
#include "credentials/credential_profiles.hpp"

#include <algorithm>

#include "credentials/private_files.hpp"
#include "credentials/profile_names.hpp"
#include "util/file_io.hpp"
#include "util/json_depth.hpp"
#include "util/json_member.hpp"
#include "util/os_error.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::credentials {
namespace {

constexpr std::size_t kMaxDeveloperId = 25;
// A profile is a handful of short texts; a key file one key of a few KiB.
constexpr std::size_t kMaxProfileBytes = 1024 * 1024;
constexpr std::size_t kMaxKeyFileBytes = 64 * 1024;

// The whole file as UTF-8 text, or the reason it is not. Profiles and key paths may be links
// (the tool's format allows it), so the last part is followed.
util::OrError<std::string> read_text_file(const std::filesystem::path& path,
                                          std::size_t max_bytes) {
  util::FileBytes file = util::read_bounded_file(path, max_bytes);
  if (!file.bytes) return util::Failure{std::move(file.error)};
  if (!util::is_valid_utf8(*file.bytes)) return util::Failure{"not valid UTF-8"};
  return std::move(*file.bytes);
}

std::string profile_error(std::string_view name, std::string_view problem) {
  std::string text = "profile ";
  text += name;
  text += ": ";
  text += problem;
  return text;
}

}  // namespace

std::vector<std::string> list_credential_profiles(const std::filesystem::path& credentials_dir) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(credentials_dir, error);
  if (error) return names;
  // The error code overload reports a failed step without throwing. A failure part way through
  // ends the loop and keeps the names found so far.
  for (auto entry = entries; entry != std::filesystem::directory_iterator();
       entry.increment(error)) {
    if (error) break;
    const std::string file_name = entry->path().filename().native();
    // File names can be arbitrary bytes, so those that are not UTF-8 are dropped before the name
    // is cut out. "work.json" gives "work", and is_profile_name then decides on what is left.
    if (!util::is_valid_utf8(file_name) || !file_name.ends_with(kProfileExtension)) continue;
    std::string name = file_name.substr(0, file_name.size() - kProfileExtension.size());
    if (is_profile_name(name)) names.push_back(std::move(name));
  }
  // Directory order is unspecified, and find_profile_for_secret runs a binary search over this
  // list, so it must stay sorted.
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path profile_file_path(const std::filesystem::path& credentials_dir,
                                        std::string_view name) {
  return credentials_dir / (std::string(name) + std::string(kProfileExtension));
}

util::OrError<ProfileObject> read_profile(const std::filesystem::path& credentials_dir,
                                          std::string_view name) {
  // The name is tested before it becomes part of a path, so a rejected text does not reach the
  // file system.
  if (!is_profile_name(name)) return util::Failure{profile_error(name, "not a profile name")};
  auto text = read_text_file(profile_file_path(credentials_dir, name), kMaxProfileBytes);
  if (!text.ok()) return util::Failure{profile_error(name, text.error())};
  ProfileObject profile = util::parse_json_or_discarded(text.value());
  // This one test covers both text that does not parse, which arrives as a discarded value, and
  // valid JSON of another type, such as an array.
  if (!profile.is_object()) return util::Failure{profile_error(name, "not a JSON object")};
  return profile;
}

std::optional<std::string> profile_value(const ProfileObject& profile, const char* member) {
  return util::trimmed_text_member(profile, member);
}

std::filesystem::path resolve_profile_path(const std::filesystem::path& credentials_dir,
                                           const std::optional<std::filesystem::path>& home_dir,
                                           std::string_view value) {
  // Cutting two characters leaves a relative rest, so "~/keys/a.p8" becomes "keys/a.p8" inside the
  // home folder. Were the slash kept, the rest would be an absolute path, and the / operator would
  // drop the home folder.
  if (value.starts_with("~/") && home_dir) return *home_dir / value.substr(2);
  const std::filesystem::path path(value);
  if (path.is_absolute()) return path;
  return credentials_dir / path;
}

util::OrError<std::string> read_key_value(const std::filesystem::path& credentials_dir,
                                          const std::optional<std::filesystem::path>& home_dir,
                                          std::string_view value) {
  // The PEM marker may stand anywhere in the value, so lines in front of it do no harm. The brace
  // below counts only as the very first character, which relies on the caller passing a trimmed
  // value, as read_profile_secret does through profile_value.
  if (value.find("BEGIN PRIVATE KEY") != std::string_view::npos) return std::string(value);
  if (value.starts_with('{')) return std::string(value);
  auto key =
      read_text_file(resolve_profile_path(credentials_dir, home_dir, value), kMaxKeyFileBytes);
  if (!key.ok()) return util::Failure{"key file: " + key.error()};
  return key;
}

std::vector<state::AccountKind> profile_store_kinds(const ProfileObject& profile) {
  std::vector<state::AccountKind> kinds;
  // One id alone is not enough, because read_profile_secret fails without either of them. "ASC_P8"
  // is not asked for, since a secret without key text is allowed.
  if (profile_value(profile, "ASC_KEY_ID") && profile_value(profile, "ASC_ISSUER_ID")) {
    kinds.push_back(state::AccountKind::apple);
  }
  if (profile_value(profile, "PLAY_SERVICE_ACCOUNT")) kinds.push_back(state::AccountKind::play);
  return kinds;
}

std::vector<state::AccountKind> profile_store_kinds(const std::filesystem::path& credentials_dir,
                                                    std::string_view name) {
  const auto profile = read_profile(credentials_dir, name);
  if (!profile.ok()) return {};
  return profile_store_kinds(profile.value());
}

util::OrError<Secret> read_profile_secret(const std::filesystem::path& credentials_dir,
                                          const std::optional<std::filesystem::path>& home_dir,
                                          std::string_view name, state::AccountKind kind) {
  const auto profile = read_profile(credentials_dir, name);
  if (!profile.ok()) return util::Failure{profile.error()};
  // Fetches a member the store cannot do without. As profile_value gives none for blank texts too,
  // "ASC_KEY_ID": " " ends in the same "profile work: no ASC_KEY_ID" as a missing member.
  const auto required = [&](const char* member) -> util::OrError<std::string> {
    if (auto value = profile_value(profile.value(), member)) return std::move(*value);
    return util::Failure{profile_error(name, std::string("no ") + member)};
  };

  if (kind == state::AccountKind::play) {
    const auto value = required("PLAY_SERVICE_ACCOUNT");
    if (!value.ok()) return util::Failure{value.error()};
    auto key = read_key_value(credentials_dir, home_dir, value.value());
    if (!key.ok()) return util::Failure{key.error()};
    return Secret{PlaySecret{std::move(key.value())}};
  }
  auto key_id = required("ASC_KEY_ID");
  if (!key_id.ok()) return util::Failure{key_id.error()};
  auto issuer_id = required("ASC_ISSUER_ID");
  if (!issuer_id.ok()) return util::Failure{issuer_id.error()};
  std::string p8;
  // The key text is optional: without the member, p8 stays empty and the read succeeds. A member
  // that names a file which cannot be read fails the whole secret, so the caller does not mistake
  // it for a profile without key text.
  if (const auto value = profile_value(profile.value(), "ASC_P8")) {
    auto key = read_key_value(credentials_dir, home_dir, *value);
    if (!key.ok()) return util::Failure{key.error()};
    p8 = std::move(key.value());
  }
  return Secret{
      AppleSecret{std::move(key_id.value()), std::move(issuer_id.value()), std::move(p8)}};
}

std::optional<std::string> service_account_email(std::string_view service_account) {
  const nlohmann::json key = util::parse_json_or_discarded(service_account);
  if (const std::string* email = util::text_member(key, "client_email")) return *email;
  return std::nullopt;
}

bool is_play_developer_id(std::string_view text) {
  // The empty test is needed because all_of is true for an empty range. Ids are kept as text
  // throughout, as 25 digits do not fit into a 64-bit integer.
  return !text.empty() && text.size() <= kMaxDeveloperId &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> profile_developer_id(const std::filesystem::path& credentials_dir,
                                                std::string_view name) {
  const auto profile = read_profile(credentials_dir, name);
  if (!profile.ok()) return std::nullopt;
  auto id = profile_value(profile.value(), "PLAY_DEVELOPER_ID");
  // A stored id that breaks the rule is treated like a missing one, so callers get either a valid
  // id or none.
  if (!id || !is_play_developer_id(*id)) return std::nullopt;
  return id;
}

util::ErrorText write_profile_object(const std::filesystem::path& credentials_dir,
                                     std::string_view name, const ProfileObject& profile) {
  // By default dump throws on a string that is not valid UTF-8. The replace handler writes the
  // replacement character in place of the bad bytes, and the false before it keeps non-ASCII
  // characters as they are instead of escaping them.
  const std::string text =
      profile.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  return write_private_file(profile_file_path(credentials_dir, name), text);
}

}  // namespace fq::credentials
