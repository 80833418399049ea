#include "platform/gtk/page_answer.hpp"

#include <memory>
#include <string>
#include <utility>

#include "platform/gtk/host_script.hpp"
#include "platform/own_pages.hpp"

namespace fq::platform::gtk {

namespace {

// The reply text as a string value that owns it: the text's own bytes, its closing NUL included.
GVariant* take_text(std::string text) {
  auto owned = std::make_unique<std::string>(std::move(text));
  const char* bytes = owned->c_str();
  const std::size_t size = owned->size() + 1;
  return g_variant_new_from_data(
      G_VARIANT_TYPE_STRING, bytes, size, TRUE,
      [](gpointer text) {
        const std::unique_ptr<std::string> freed(static_cast<std::string*>(text));
      },
      owned.release());
}

}  // namespace

void answer_page_call(WebKitWebView* view, const CallAddress& address, std::string reply) {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr || !allows_navigation(NavigationRequest::navigate, uri)) return;
  GVariantBuilder arguments;
  g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&arguments, "{sv}", "load", g_variant_new_string(address.load.c_str()));
  g_variant_builder_add(&arguments, "{sv}", "id", g_variant_new_uint64(address.id));
  // The reply text is valid UTF-8 without NUL: the JSON writer escapes control characters and
  // replaces broken sequences.
  g_variant_builder_add(&arguments, "{sv}", "answer", take_text(std::move(reply)));
  GVariant* sunk = g_variant_ref_sink(g_variant_builder_end(&arguments));
  webkit_web_view_call_async_javascript_function(view, kAnswerCallBody, -1, sunk, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
  g_variant_unref(sunk);
}

}  // namespace fq::platform::gtk
