#include "platform/gtk/page_reply.hpp"

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/page_message.hpp"

namespace fq::platform::gtk {
namespace {

// The page's script context may hold the last reference to its engine, whose end must come on
// the thread that runs it: the loop's. A worker that held the last answer callback, and any
// thread once the loop has ended (when no thread runs it, GLib would let a worker take it over
// and run the release there), leaves the release to the loop; after the loop's end it never
// runs, which the ending process does not miss.
void release_on_main_loop(GSourceFunc release, gpointer object) {
  if (g_main_context_is_owner(g_main_context_default())) {
    release(object);
  } else {
    g_idle_add(release, object);
  }
}

}  // namespace

PageReply::PageReply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)),
      context_(JSC_CONTEXT(g_object_ref(context))) {}

PageReply::~PageReply() {
  release_on_main_loop(
      [](gpointer reply) noexcept -> gboolean {
        webkit_script_message_reply_unref(static_cast<WebKitScriptMessageReply*>(reply));
        return G_SOURCE_REMOVE;
      },
      reply_);
  release_on_main_loop(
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
