/*
 * Connects the program's setup and a channel name to the updater. A check first builds the
 * channel's updater, which settles the endpoint and the key, and then asks it for an offer. Errors
 * of the updater become the user's messages here, at the point where each one leaves it.
 */
#include "update/update_setup.hpp"

#include "config/app_config.hpp"
#include "config/app_identity.hpp"
#include "update/update_channel.hpp"
#include "update/update_error_text.hpp"

namespace fq::update {

UpdateSetup default_update_setup() {
  UpdateSetup setup;
  setup.public_key = std::string(config::app_config().updater_pubkey);
  return setup;
}

util::OrError<Updater> updater_for_channel(const UpdateSetup& setup, std::string_view channel) {
  const std::string_view endpoint = endpoint_for_channel(channel);
  if (!is_allowed_endpoint(endpoint)) return util::Failure{"update endpoint not allowed"};
  UpdaterSettings settings;
  settings.endpoint = std::string(endpoint);
  settings.public_key = setup.public_key;
  settings.running_version = std::string(config::kVersion);
  settings.install_root = setup.install_root;
  settings.running_program = setup.running_program;
  settings.client = setup.client;
  auto updater = Updater::build(std::move(settings));
  if (!updater.ok()) return util::Failure{update_error_text(updater.error())};
  return updater;
}

util::OrError<std::optional<OfferedUpdate>> check_for_update(const UpdateSetup& setup,
                                                             std::string_view channel) {
  const auto updater = updater_for_channel(setup, channel);
  // Already a user's message: a second pass through update_error_text could put "update check
  // failed: " in front of it again.
  if (!updater.ok()) return util::Failure{updater.error()};
  auto offered = updater.value().check();
  if (!offered.ok()) return util::Failure{update_error_text(offered.error())};
  return offered;
}

}  // namespace fq::update
