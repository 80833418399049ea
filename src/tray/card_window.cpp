#include "tray/card_window.hpp"

#include "config/app_identity.hpp"
#include "config/window_labels.hpp"

namespace fq::tray {

platform::WindowOptions card_window_options() {
  platform::WindowOptions options;
  options.label = std::string(config::kCardWindow);
  options.page = "card.html";
  options.title = std::string(config::kProductName);
  options.width = 360;
  options.height = 480;
  options.visible = false;
  options.focused = false;
  options.resizable = false;
  options.decorations = false;
  // The page draws a rounded card with a shadow inside the window: around it the desktop shows.
  options.transparent = true;
  options.always_on_top = true;
  options.skip_taskbar = true;
  options.browser_menus = false;
  // Loaded once the main page has sent its first snapshot (or at the first show), so that the
  // card's page does not hold up the main page's first paint.
  options.page_later = true;
  return options;
}

}  // namespace fq::tray
