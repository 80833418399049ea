#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "registry/registered_store_apps.hpp"
#include "state/saved_state.hpp"

namespace fq::registry {

// The account's "apps.list" value completed with the registered store apps of that account that
// the store did not return, each marked "registered". An app names its account by the credential
// profile; one that names none belongs to the account only while no other saved account has the
// same store. Nothing stays nothing when no registered app belongs to the account; otherwise a
// missing value becomes an empty list read at `at`. A value that is neither an object nor null
// is no list the program knows, and is passed on unchanged.
std::optional<nlohmann::json> merge_registered_store_apps(
    const std::vector<state::Account>& accounts, const state::Account& account,
    std::optional<nlohmann::json> value,
    const std::vector<registry::RegisteredStoreApp>& registered, std::string_view at);

}  // namespace fq::registry
