#include "platform/gtk/page_reply.hpp"

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/page_message.hpp"

namespace fq::platform::gtk {
namespace {

// The script context every answer's value is made in. The engine turns the value into bytes for
// the page at once, so any context of ours serves; this one is made on the main thread at the
// first answer and is never destroyed while the program runs. The context of the message itself
// belongs to the engine: it serves whatever message comes next and is dropped after a few idle
// seconds, so a slow answer must neither make its value there nor be the one that ends it.
JSCContext* answer_context() {
  static JSCContext* const context = jsc_context_new();
  return context;
}

}  // namespace

PageReply::PageReply(WebKitScriptMessageReply* reply)
    : reply_(webkit_script_message_reply_ref(reply)) {}

PageReply::~PageReply() {
  // A reply let go unanswered answers the page by itself, which only the main thread may do. A
  // worker that held the last answer callback, and any thread once the loop has ended (when no
  // thread runs it, GLib would let a worker take it over and run the release there), leaves the
  // release to the loop; after the loop's end it never runs, which the ending process does not
  // miss.
  if (g_main_context_is_owner(g_main_context_default())) {
    webkit_script_message_reply_unref(reply_);
    return;
  }
  g_idle_add(
      [](gpointer reply) noexcept -> gboolean {
        webkit_script_message_reply_unref(static_cast<WebKitScriptMessageReply*>(reply));
        return G_SOURCE_REMOVE;
      },
      reply_);
}

void PageReply::send(const Answer& answer) {
  const GObjectPtr<JSCValue> value(
      jsc_value_new_string(answer_context(), page_reply_text(answer).c_str()));
  webkit_script_message_reply_return_value(reply_, value.get());
}

}  // namespace fq::platform::gtk
