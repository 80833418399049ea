#pragma once

#include <optional>
#include <string>

#include "platform/shell.hpp"
#include "tray/tray_state.hpp"
#include "util/file_io.hpp"

namespace fq::tray {

// Shows a desktop notification (title cut to 80 characters, body to 240, control characters
// dropped). A valid target route becomes the pending route, replacing an earlier one; an invalid
// one is ignored. Answers the desktop's error when the notification cannot be shown; the target
// is then not kept.
util::ErrorText notify(platform::Shell& shell, TrayState& tray, const std::string& title,
                       const std::string& body, const std::optional<std::string>& target);

}  // namespace fq::tray
