#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu_panel/menu_panel.hpp"
#include "menu_panel/panel_host.hpp"
#include "platform/shell.hpp"

namespace fq::menu_panel {

// A window operation of the panels never fails a click or a command: its error is dropped.
template <class Step>
void ignore_window_errors(Step&& step) {
  try {
    step();
  } catch (const platform::ShellError&) {
  }
}

// The window's scale factor; 1 when it cannot be read.
double scale_of(const platform::Shell& shell, const std::string& label);
// The window's outer position and size, physical pixels; none without the window.
std::optional<platform::ScreenRect> outer_rect(const platform::Shell& shell,
                                               const std::string& label);
std::optional<platform::ScreenRect> area_at(const platform::Shell& shell, ScreenPoint point);
// The rectangles of the pinned panels' windows but one; windows that cannot tell are left out.
std::vector<platform::ScreenRect> pinned_panel_rects(const PanelHost& host,
                                                     const std::string& leave_out);
// Sets the window's outer place and size, each cut to whole pixels toward zero within range.
void move_window(platform::Shell& shell, const std::string& label, ScreenPoint at, double width,
                 double height);

}  // namespace fq::menu_panel
