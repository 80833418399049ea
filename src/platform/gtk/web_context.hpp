#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>

#include "platform/gtk/gobject_ptr.hpp"

namespace fq::platform::gtk {

struct WebContextOptions {
  std::filesystem::path data_folder;   // website data: local storage, databases
  std::filesystem::path cache_folder;  // the web view's caches
  // Lets WebDriver drive the web view that `automated_view` answers (test builds only).
  bool automation = false;
  std::function<WebKitWebView*()> automated_view;
};

// Creates FOLDER and its missing parents 0700 and narrows FOLDER itself to 0700; a failure is
// logged, since the program still works with the folder as it is.
void make_folder_private(const std::filesystem::path& folder);

// The one web context every window shares: persistent website data, our page scheme served from
// the asset table (secure, CORS-enabled), and, when asked, automation.
GObjectPtr<WebKitWebContext> make_web_context(const WebContextOptions& options);

}  // namespace fq::platform::gtk
