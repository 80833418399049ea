#pragma once

#include "menu_panel/menu_panel.hpp"
#include "platform/shell.hpp"
#include "tray/tray_state.hpp"
#include "util/file_io.hpp"

namespace fq::tray {

// The tray icon "main" follows the summary: tooltip, menu tree (panels whose level went away
// close, the others hear "menu-model", the native menu is rebuilt) and the attention badge. A
// summary equal to the last one applied in full changes nothing. Answers the shell's error text
// when the tooltip or the image cannot be set; the summary then counts as not applied.
util::ErrorText tray_update(platform::Shell& shell, TrayState& tray, menu_panel::MenuPanel& panels,
                            const TraySummary& summary);

}  // namespace fq::tray
