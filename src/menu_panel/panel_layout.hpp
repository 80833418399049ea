#pragma once

#include <string>

#include "menu_panel/panel_host.hpp"

namespace fq::menu_panel {

// The page reported its size in CSS pixels: the caller is sized and kept in the work area, and
// the first time placed and shown.
void panel_ready(const PanelHost& host, const std::string& label, double width, double height);

// Opens the caller's sub item `key` beside the row at `top` (CSS pixels in the caller): as an
// unpinned sub-panel, or pinned and torn off.
void open_sub_panel(const PanelHost& host, const std::string& caller, const std::string& key,
                    double top, bool focus, bool pinned);

// Pins the caller (closing the other unpinned panels and any other pinned panel of its level,
// moving it off the pinned ones) or unpins it.
void pin_panel(const PanelHost& host, const std::string& label, bool pinned);

}  // namespace fq::menu_panel
