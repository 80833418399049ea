#pragma once

#include <optional>

namespace fq::platform {

// Whether a quit may go on is the main page's to say: it may hold edits that only it knows of and
// that the quit would lose. A quit asks the page first (the page may ask its user); the program
// ends only once the page lets itself be closed, and a user who chose to stay keeps it running.
// Main thread; both shell backends put it in front of their exit.
class QuitGate {
 public:
  enum class Next {
    ask_page,  // ask the main page now; its answer comes through `page_closed` or `answered`
    wait,      // the page is being asked already: this request joins that one
  };

  // A quit with this exit code was asked for.
  Next request(int code);
  // The page's own leave confirmation was answered. It also runs for a reload of the page, when
  // no quit waits; staying drops a waiting quit.
  void answered(bool leave);
  // The page let itself be closed: the code of the quit that asked, or none when none did.
  std::optional<int> page_closed();

 private:
  std::optional<int> waiting_;
};

}  // namespace fq::platform
