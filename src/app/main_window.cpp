/*
 * Describes the main window in fixed values: it opens centred at 1200 by 780, has a minimum size
 * of 880 by 560, and starts hidden until something else shows it.
 */
#include "app/main_window.hpp"

#include <string>

#include "config/app_identity.hpp"
#include "config/window_labels.hpp"

namespace fq::app {

platform::WindowOptions main_window_options() {
  platform::WindowOptions options;
  options.label = std::string(config::kMainWindow);
  options.page = "index.html";
  options.title = std::string(config::kProductName);
  options.width = 1200;
  options.height = 780;
  options.min_width = 880;
  options.min_height = 560;
  options.centred = true;
  options.visible = false;
  options.browser_menus = false;
  return options;
}

}  // namespace fq::app
