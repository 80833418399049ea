#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "state/saved_state.hpp"
#include "util/file_io.hpp"

namespace fq::registry {

// Sets the hide marks ("apple", "play", in that order) of one app-folder or store-app object of
// the registry. Only those two words of its "ignored" list count: when they already are the
// marks, the object is left exactly as it is, other words included. Otherwise "ignored" becomes
// the marks, or goes when there are none. True when the object changed; a value that is no
// object is never changed.
bool set_registry_ignored(nlohmann::json& object, const std::vector<std::string>& marks);

// The saved account a store app entry of the registry belongs to: among the accounts of the
// store, the first whose credential profile the entry's "account" names, or, when it names
// none, the only one. None when there is no such account.
const state::Account* account_of_store_app(const nlohmann::json& app, state::AccountKind kind,
                                           const std::vector<state::Account>& accounts);

// True for a hide entry "app:<platform>:...:<app id>" of this store app, whatever account it
// names: the tool's entries name a profile, not an account.
bool hides_store_app(std::string_view entry, bool apple, std::string_view app_id);

// Writes the user's hide list into the registry, so the command-line tool hides the same app
// folders and store apps: app folders are matched to saved ones by path, store apps to the one
// saved account of their store (by credential profile when the entry names one). Every other
// member of the file is kept; the file is only written when a mark changed. A missing file, one
// that cannot be read and one that is not JSON are left alone without a word. Callers hold the
// saved-state lock.
[[nodiscard]] util::ErrorText apply_ignored_to_registry(const state::SavedState& state,
                                                        const std::filesystem::path& path);

}  // namespace fq::registry
