#pragma once

#include <webkit2/webkit2.h>

#include "platform/page_call.hpp"

namespace fq::platform::gtk {

// The page's waiting promise for one call. Kept alive by whoever still may answer, however long
// that takes; may be let go on any thread (its reference goes back to the main thread), answered
// on the main thread only. Holds nothing of the page's script context.
class PageReply {
 public:
  explicit PageReply(WebKitScriptMessageReply* reply);
  ~PageReply();
  PageReply(const PageReply&) = delete;
  PageReply& operator=(const PageReply&) = delete;

  // Settles the promise with the answer's value: resolved when ok, rejected otherwise.
  void send(const Answer& answer);

 private:
  WebKitScriptMessageReply* reply_;
};

}  // namespace fq::platform::gtk
