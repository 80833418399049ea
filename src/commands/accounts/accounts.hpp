#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "credentials/secret.hpp"
#include "state/saved_state.hpp"
#include "util/or_error.hpp"

namespace fq::commands {

struct AppState;

// The credentials folder; throws CommandError (state::kNoCredentialsFolder) when unknown.
const std::filesystem::path& known_credentials_dir(const std::filesystem::path& credentials_dir);

// The label trimmed; it must have 1 to 60 characters and no control characters. Throws
// CommandError "name: 1 to 60 characters".
std::string check_account_label(std::string_view label);

// None passes; a given studio id must name a saved studio, else CommandError "unknown studio".
void check_account_studio(AppState& state, const std::optional<std::string>& studio);

// Files the key in a credential profile (before the saved state is locked), then makes the
// account on that profile, or updates the one already there (label, and the studio when one is
// given), and saves. Throws CommandError.
state::Account add_account(AppState& state, std::string_view label,
                           const credentials::Secret& secret,
                           const std::optional<std::string>& studio);

// The key of an account, read from its profile at the moment of use. The saved state is locked
// only while the account is looked up, never while files are read. Errors: "unknown account",
// the message for a key still in the credential store, and the profile's read errors.
util::OrError<credentials::Secret> secret_for_account(AppState& state, std::string_view id);

}  // namespace fq::commands
