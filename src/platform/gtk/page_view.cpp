#include "platform/gtk/page_view.hpp"

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/host_script.hpp"
#include "platform/own_pages.hpp"
#include "util/panic.hpp"
#include "util/url.hpp"

namespace fq::platform::gtk {
namespace {

gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                       WebKitPolicyDecisionType type, gpointer) noexcept {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const auto request = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION
                           ? NavigationRequest::open_new_window
                           : NavigationRequest::navigate;
  if (allows_navigation(request, uri ? uri : "")) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

// The page asked for a new window by a way the policy did not see: none is made.
GtkWidget* refuse_new_window(WebKitWebView*, WebKitNavigationAction*, gpointer) noexcept {
  return nullptr;
}

gboolean no_context_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                         gpointer) noexcept {
  return TRUE;
}

gboolean no_history_buttons(GtkWidget*, GdkEventButton* event, gpointer) noexcept {
  return event->button == 8 || event->button == 9;
}

void add_top_frame_script(WebKitUserContentManager* content, const std::string& source) {
  // Where this build loads its pages from. The web view's patterns know no port, so the scripts
  // check the full address themselves.
  const auto pages = util::parse_url(own_page_url(""));
  if (!pages) util::panic("the pages' own address does not parse");
  const std::string allowed_pages = pages->scheme + "://" + pages->host + "/*";
  const char* allow_list[] = {allowed_pages.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

void add_host_interface(WebKitUserContentManager* content, const std::string& label) {
  add_top_frame_script(content, host_script(label));
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kHostChannel,
                                                                         nullptr);
}

}  // namespace

WebKitWebView* create_page_view(WebKitWebContext* context, const PageViewOptions& options) {
  // One content manager per view: the call channel then knows its window without asking the
  // page.
  const GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  add_host_interface(content.get(), options.label);
  // Drawn without compositing, every frame of an animation paints the whole view again on the
  // page's own thread: the page's style sheet holds its endless animations still.
  if (options.without_compositing) add_top_frame_script(content.get(), kWithoutCompositingScript);
  // A related view takes its web context from the view it is related to.
  const gboolean automated = options.automated ? TRUE : FALSE;
  auto* view = WEBKIT_WEB_VIEW(
      options.related
          ? g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", options.related,
                         "user-content-manager", content.get(), "is-controlled-by-automation",
                         automated, nullptr)
          : g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                         content.get(), "is-controlled-by-automation", automated, nullptr));

  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  if (options.without_compositing) {
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }

  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(refuse_new_window), nullptr);
  if (!options.browser_menus) {
    g_signal_connect(view, "context-menu", G_CALLBACK(no_context_menu), nullptr);
    g_signal_connect(view, "button-press-event", G_CALLBACK(no_history_buttons), nullptr);
  }
  if (options.transparent) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view, &clear);
  }
  return view;
}

}  // namespace fq::platform::gtk
