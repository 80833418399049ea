#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "credentials/secret.hpp"
#include "util/file_io.hpp"

namespace fq::credentials {

// The profile a new key goes into: the first profile that already holds this key (same App
// Store key id, or a service account with the same "client_email"), else one named from the
// label (`profile_base_name`) that does not serve the key's store yet, trying "<base>",
// "<base>-<kind>", "<base>-<kind>-2", ... Profiles that cannot be read are passed over.
std::string find_profile_for_secret(const std::filesystem::path& credentials_dir,
                                    const std::optional<std::filesystem::path>& home_dir,
                                    std::string_view label, const Secret& secret);

// Writes the key file into the profile's key folder and points the profile at it, keeping the
// other store's members and every member this program does not know; "label" is only set when
// missing. A damaged profile is never overwritten. The profile is read back afterwards and must
// give the same key ("profile <name>: the key did not read back the same" otherwise). An App
// Store key without key text keeps the key file the profile names.
[[nodiscard]] util::ErrorText write_profile(const std::filesystem::path& credentials_dir,
                                            const std::optional<std::filesystem::path>& home_dir,
                                            std::string_view name, std::string_view label,
                                            const Secret& secret);

// Sets "PLAY_DEVELOPER_ID" (already trimmed; empty removes it).
[[nodiscard]] util::ErrorText set_play_developer_id(const std::filesystem::path& credentials_dir,
                                                    std::string_view name,
                                                    std::string_view developer_id);

}  // namespace fq::credentials
