#pragma once

#include <string_view>

#include "commands/store_target_argument.hpp"
#include "credentials/credential_entries.hpp"
#include "state/saved_state.hpp"

namespace fq::commands {

struct AppState;

struct ProjectWithCredentials {
  state::Project project;
  credentials::CredentialEntries credentials;
};

// A copy of the app folder's record and the entries of its linked accounts whose keys can be
// read (an unreadable key is left out: the tool then says what it lacks). Throws CommandError
// "unknown project" or the state lock's error.
ProjectWithCredentials find_project(AppState& state, std::string_view id);

// The entries of the store accounts a store-only app names, App Store first. Throws CommandError
// when an account is missing or belongs to the other store, or with the state lock's error.
credentials::CredentialEntries store_target_credentials(AppState& state, const StoreTarget& target);

}  // namespace fq::commands
