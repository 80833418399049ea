#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/overrides.hpp"
#include "state/settings.hpp"

namespace fq::state {

// The format number this program writes. A record read from a newer file keeps that file's
// number, so the file is written back under it.
inline constexpr std::uint32_t kStateFormat = 2;

// One app folder.
struct Project {
  std::string id;
  std::string path;
  std::string name;
  std::optional<std::string> play_account;   // a Google Play account id
  std::optional<std::string> apple_account;  // an App Store Connect account id
  std::string added;                         // time text

  bool operator==(const Project&) const = default;
};

// The projects by folder, for matching lists of a thousand folders without a search each. A
// path names the same folder however it is written ("/a/b", "/a/b/", "/a//./b"); the first
// project of a folder is the one found. The values point into `projects`, which must outlive the
// map unchanged.
class ProjectsByPath {
 public:
  explicit ProjectsByPath(const std::vector<Project>& projects);
  // None when no project is in that folder.
  const Project* find(std::string_view path) const;

 private:
  std::unordered_map<std::string, const Project*> by_folder_;
};

enum class AccountKind { play, apple };

// One store account.
struct Account {
  std::string id;  // 16 lower-case hex characters
  std::string label;
  AccountKind kind = AccountKind::play;
  std::string created;  // time text
  std::optional<std::string> studio;
  // None while the key is still in the credential store of earlier versions.
  std::optional<std::string> profile;
  std::optional<std::string> developer_id;  // Google Play only

  bool operator==(const Account&) const = default;
};

// A named, coloured group of apps.
struct Studio {
  std::string id;
  std::string name;
  std::string color;
  std::optional<std::string> logo;  // a "data:" URL
  std::string created;              // time text

  bool operator==(const Studio&) const = default;
};

// One pinned menu panel: the sub-menu keys from the tray menu's root, and the panel's position
// in physical screen pixels.
struct PinRecord {
  std::vector<std::string> path;
  std::int32_t x = 0;
  std::int32_t y = 0;

  bool operator==(const PinRecord&) const = default;
};

// Everything "state.json" holds. The members' defaults make the default record.
struct SavedState {
  std::uint32_t version = kStateFormat;
  std::vector<Project> projects;
  std::vector<Account> accounts;
  std::vector<Studio> studios;
  Overrides overrides;
  Settings settings;
  std::vector<PinRecord> menu_pins;

  bool operator==(const SavedState&) const = default;
};

SavedState saved_state_default();

// "play" or "apple".
const char* account_kind_text(AccountKind kind);

// Whether the account with this id exists and is of this kind.
bool has_account_of_kind(const SavedState& saved, std::string_view id, AccountKind kind);

}  // namespace fq::state
