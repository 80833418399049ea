#include "platform/gtk/page_answer.hpp"

#include "platform/gtk/host_script.hpp"
#include "platform/own_pages.hpp"

namespace fq::platform::gtk {

void answer_page_call(WebKitWebView* view, const CallAddress& address, const std::string& reply) {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr || !allows_navigation(NavigationRequest::navigate, uri)) return;
  GVariantBuilder arguments;
  g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&arguments, "{sv}", "load", g_variant_new_string(address.load.c_str()));
  g_variant_builder_add(&arguments, "{sv}", "id", g_variant_new_uint64(address.id));
  // The reply text is valid UTF-8 without NUL: the JSON writer escapes control characters and
  // replaces broken sequences.
  g_variant_builder_add(&arguments, "{sv}", "answer", g_variant_new_string(reply.c_str()));
  GVariant* sunk = g_variant_ref_sink(g_variant_builder_end(&arguments));
  webkit_web_view_call_async_javascript_function(view, kAnswerCallBody, -1, sunk, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
  g_variant_unref(sunk);
}

}  // namespace fq::platform::gtk
