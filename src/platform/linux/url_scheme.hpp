#pragma once

#include <filesystem>
#include <optional>

#include "util/file_io.hpp"

namespace fq::platform::linux_desktop {

// "~/.local/share/applications" (XDG_DATA_HOME first).
std::optional<std::filesystem::path> applications_folder();

// The user's "mimeapps.list" ($XDG_CONFIG_HOME, else ~/.config).
std::optional<std::filesystem::path> mimeapps_list_path();

// Registers the program for links of the deep-link scheme for the current user: a desktop entry
// that takes the link as its one argument, made the default handler of
// "x-scheme-handler/ferroquill" in the user's mimeapps.list unless the user chose another. What
// killed writes of either file left beside it goes first: for a caller that holds the
// single-instance lock.
[[nodiscard]] util::ErrorText register_url_scheme(const std::filesystem::path& applications,
                                                  const std::filesystem::path& mimeapps_list,
                                                  const std::filesystem::path& executable);

}  // namespace fq::platform::linux_desktop
