#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "downloads/download_client.hpp"
#include "update/restart.hpp"
#include "update/updater.hpp"
#include "util/or_error.hpp"

namespace fq::update {

// How this program updates itself: our key, then what start-up adds (the install root, the
// running executable, the restarter). Tests put their own server, key, folders and restarter.
struct UpdateSetup {
  std::string public_key;
  std::optional<std::filesystem::path> install_root;
  std::optional<std::filesystem::path> running_program;
  downloads::ClientOptions client;
  Restarter restarter;
};

// The program's own setup, before start-up fills in its folders and its restarter.
UpdateSetup default_update_setup();

// The updater of the channel's endpoint. Its failures are the user's messages already.
util::OrError<Updater> updater_for_channel(const UpdateSetup& setup, std::string_view channel);

// The latest release of the channel when it is newer than this version; a failure is the
// user's message (update_error_text).
util::OrError<std::optional<OfferedUpdate>> check_for_update(const UpdateSetup& setup,
                                                             std::string_view channel);

}  // namespace fq::update
