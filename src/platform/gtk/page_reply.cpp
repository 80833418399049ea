#include "platform/gtk/page_reply.hpp"

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/page_message.hpp"

namespace fq::platform::gtk {

PageReply::PageReply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)),
      context_(JSC_CONTEXT(g_object_ref(context))) {}

PageReply::~PageReply() {
  // Called directly on the main thread, queued for it from any other.
  g_main_context_invoke(
      nullptr,
      [](gpointer reply) noexcept -> gboolean {
        webkit_script_message_reply_unref(static_cast<WebKitScriptMessageReply*>(reply));
        return G_SOURCE_REMOVE;
      },
      reply_);
  g_main_context_invoke(
      nullptr,
      [](gpointer context) noexcept -> gboolean {
        g_object_unref(context);
        return G_SOURCE_REMOVE;
      },
      context_);
}

void PageReply::send(const Answer& answer) {
  const GObjectPtr<JSCValue> value(jsc_value_new_string(context_, page_reply_text(answer).c_str()));
  webkit_script_message_reply_return_value(reply_, value.get());
}

}  // namespace fq::platform::gtk
