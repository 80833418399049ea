#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace fq::platform::gtk {

struct PageViewOptions {
  std::string label;
  bool browser_menus = true;
  bool transparent = false;
  bool automated = false;  // handed to WebDriver sessions
  bool without_compositing = false;
  // A view whose web process this one shares: the card and the menu panels live in the main
  // view's process instead of starting one each.
  WebKitWebView* related = nullptr;
};

// A web view for one of our windows, not yet loading anything: the page interface injected into
// our pages' top frame, its call channel registered (the caller connects the handler), and the
// policy hooks in place: only our pages load, no page opens windows, and without browser menus
// neither the context menu nor the mouse's back and forward buttons do anything.
WebKitWebView* create_page_view(WebKitWebContext* context, const PageViewOptions& options);

}  // namespace fq::platform::gtk
