#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace fq::platform {

// How long a quit waits for the main page's answer. A page caught in a loop never answers, and
// the program must still end: long enough for a busy machine's page to answer, short enough that
// a user who asked to quit is not left wondering, nor a logout held up.
inline constexpr auto kPageAnswerLimit = std::chrono::seconds(5);

// Whether a quit may go on is the main page's to say: it may hold edits that only it knows of and
// that the quit would lose. A quit asks the page first (the page may ask its user); the program
// ends only once the page lets itself be closed, and a user who chose to stay keeps it running.
// A page that does not answer at all no longer holds a quit once the limit passed: the user who
// asked decides whether to quit anyway, and the system's quit ends.
// A restart into an installed update loses the same edits, so it asks the same question.
// Main thread (or under the headless shell's lock); both shell backends put it in front of their
// exit.
class QuitGate {
 public:
  enum class Next {
    ask_page,  // ask the main page now; its answer comes through `page_closed` or `answered`
    wait,      // the page is being asked already: this request joins that one
  };
  // Who asked for a quit: the user (the tray, its menu, the card), who may choose to wait for a
  // page that does not answer, or the system (a logout, a shutdown), which does not wait past the
  // limit.
  enum class Asker { user, system };
  // What the limit's passing without the page's answer calls for.
  enum class Unanswered {
    nothing,   // the quit was settled meanwhile, or the page put its own question to the user
    ask_user,  // ask the user whether to quit anyway; the answer goes to `quit_anyway`
    end,       // a quit the system asked for ends now, through `page_closed`
  };
  // Hears whether the restart may go on: true once the page let itself be left, false when its
  // user stayed or a quit asked meanwhile (the program ends instead, and the update starts next
  // time).
  using RestartAnswer = std::function<void(bool restart)>;

  // A quit with this exit code was asked for; a quit the system asks for takes over a waiting
  // one the user asked for.
  Next request(int code, Asker asker = Asker::user);
  // A restart was asked for; `answer` hears the outcome exactly once.
  Next request_restart(RestartAnswer answer);
  // The page's own leave confirmation was answered. It also runs for a reload of the page, when
  // nothing waits; staying drops a waiting quit and turns a waiting restart down.
  void answered(bool leave);
  // The page let itself be closed: the code of the quit that asked, or none when none did.
  std::optional<int> page_closed();

  // A web view also says it may be closed when its page did not answer the before-unload question
  // within a few milliseconds, as happens on a busy machine; trusted at once, that would end the
  // program past a page that holds edits. So the view's word only starts a round trip through the
  // page, whose answer comes after whatever the page decided meanwhile, its leave question
  // included. Answers the ticket of the round trip to start now; none when nothing is asked or a
  // round trip is on its way already.
  std::optional<unsigned> view_closing();
  // The page put its leave question to the user.
  void question_shown();
  // The round trip with this ticket came back, or the page is gone (a page that is gone holds
  // nothing): as `page_closed`, once no question waits for the user; none for a stale ticket.
  std::optional<int> page_answered(unsigned ticket);

  // The ticket of the limit to start now for the waiting quit; none when no quit waits, a limit
  // runs already, or the user is being asked whether to quit anyway (a quit the system asks for
  // does not wait for that answer).
  std::optional<unsigned> start_limit();
  // The limit with this ticket passed; a stale one calls for nothing.
  Unanswered limit_passed(unsigned ticket);
  // The user answered whether to quit anyway: the code of the waiting quit, when quitting; a user
  // who waits keeps the quit waiting for the page. Once the quit was settled otherwise, the
  // answer settles nothing.
  std::optional<int> quit_anyway(bool quit);

 private:
  bool asking() const { return quit_.has_value() || !restarts_.empty(); }
  // Ends the question: the restarts hear whether they may go on.
  void settle(bool restart);

  std::optional<int> quit_;
  Asker asker_ = Asker::user;
  std::vector<RestartAnswer> restarts_;
  bool question_open_ = false;
  std::optional<unsigned> round_trip_;
  std::optional<unsigned> limit_;
  bool asking_user_ = false;  // whether to quit anyway
  unsigned last_ticket_ = 0;
};

}  // namespace fq::platform
