#pragma once

#include <filesystem>
#include <optional>

namespace fq::platform {

// The user's home folder: $HOME when it holds an absolute path, else the account's entry in the
// password database; none when neither tells.
std::optional<std::filesystem::path> home_folder();

// The program's per-user folders: the XDG base folder ($XDG_DATA_HOME, else ~/.local/share; for
// the cache $XDG_CACHE_HOME, else ~/.cache; for the state $XDG_STATE_HOME, else ~/.local/state)
// joined with the application identifier. None when neither the variable nor the home folder
// tells.
std::optional<std::filesystem::path> app_data_folder();
std::optional<std::filesystem::path> app_cache_folder();
std::optional<std::filesystem::path> app_state_folder();

// The user's Downloads folder: XDG_DOWNLOAD_DIR of "user-dirs.dirs" in the configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), else "Downloads" in the home folder. None unless the
// folder exists.
std::optional<std::filesystem::path> downloads_folder();
std::optional<std::filesystem::path> downloads_folder(
    const std::optional<std::filesystem::path>& home,
    const std::optional<std::filesystem::path>& config_dir);

}  // namespace fq::platform
