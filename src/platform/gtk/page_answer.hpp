#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "platform/page_message.hpp"

namespace fq::platform::gtk {

// Hands a call's answer (its reply text) to the page in `view` that made the call, by calling the
// page's own answer function with it. The engine turns the arguments into script values in its
// own script context, so the host makes and keeps no script value at all, and an answer may come
// however late: a view that left our pages meanwhile gets nothing, a page loaded anew ignores it.
// Main thread only.
// The text goes to the engine as it is, without a copy, and is freed once the engine is done.
void answer_page_call(WebKitWebView* view, const CallAddress& address, std::string reply);

}  // namespace fq::platform::gtk
