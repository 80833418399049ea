/*
 * Copies the main window's section of the app configuration into the options the shell takes,
 * field by field, so sizes and title are changed in the configuration and not here.
 */
#include "app/main_window_options.hpp"

#include <string>

#include "config/app_config.hpp"

namespace fq::app {

platform::WindowOptions main_window_options() {
  const config::MainWindowConfig& window = config::app_config().main_window;
  platform::WindowOptions options;
  options.label = std::string(window.label);
  options.page = std::string(window.page);
  options.title = std::string(window.title);
  options.width = window.width;
  options.height = window.height;
  options.min_width = window.min_width;
  options.min_height = window.min_height;
  options.centred = window.centred;
  options.visible = window.visible;
  options.browser_menus = window.browser_menus;
  return options;
}

}  // namespace fq::app
