#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace fq::clisim {

// How "session.hello" is answered; everything but `normal` is a fault on purpose.
enum class HelloMode { normal, silent, wrong_protocol, no_protocol, no_methods };

// The test switches, read once from the environment (cli-sim/README.md lists them). They make
// the tool misbehave in the ways a real child process can, so the program's handling of each
// can be tried against a real process.
struct Switches {
  HelloMode hello = HelloMode::normal;
  std::chrono::milliseconds hello_delay{0};
  // Empty: never. "start": before reading anything. "any": the first request after the
  // handshake. Otherwise the method whose request ends the process.
  std::string crash_on;
  bool malformed = false;  // broken and stray JSON lines before every reply
  bool noise = false;      // plain text lines on stdout
  bool split = false;      // every line written in three pieces
  bool stuck = false;      // after the handshake: reads nothing more and answers nothing
  int stderr_lines = 0;    // lines written to stderr at start
  std::chrono::milliseconds reply_delay{0};
  bool reorder = false;                // replies held back and sent out of order
  std::chrono::milliseconds step{40};  // pace of the progress lines of network methods
  // portfolio.status: the wait of every request; the gate, a file whose creation lets held
  // requests answer; the one app (folder path or store key) whose request alone is held there
  // (empty: every request is); the one whose request fails; and the file that receives the
  // highest number of portfolio requests at work at once.
  std::chrono::milliseconds portfolio_delay{0};
  std::string portfolio_gate;
  std::string portfolio_slow;
  std::string portfolio_fail;
  std::string portfolio_peak_file;
  // The one stored read (method, and the app by its sample slug) that answers a failed run, the
  // way the tool reports a store problem; empty: none.
  std::string read_fail_method;
  std::string read_fail_app;
  // A file: the failing switches (portfolio_fail, read_fail_*) act only while it exists, so a
  // test can take the fault away; empty: they always act.
  std::string fail_while;
  // portfolio.status: how many numbers the "padding" list of every result holds (none: no such
  // member), for big answers on their way through the host.
  int portfolio_padding = 0;
  // Reads as a popular app's would answer them: every list of a read's data (the data itself, or
  // a member of it) grown to this many elements, each copy's texts made its own (0: as stored);
  // and the one read whose data carries "padding", a text of `big_text_mib` MiB: words and
  // blanks, or one unbroken base64 run (an image's data) with `big_text_base64`.
  int big_lists = 0;
  // Apps without a folder that every store key that signs in lists besides the stored ones.
  int store_apps = 0;
  std::string big_text_method;
  int big_text_mib = 0;
  bool big_text_base64 = false;
  // A careless tool that repeats the keys it was given: empty: never. "answer": every call with
  // "credentials" writes them to stderr, puts them in a progress line and beside its result's
  // members ("echo"). "error": such a call fails with them in its message and data.
  // "rewrapped": as "answer", with each PEM key in the wrappings of `key_wrappings` instead.
  std::string echo_credentials;
};

// Whether the failing switches act now (see `fail_while`).
bool failing_now(const Switches& switches);

// The switches and, for each variable whose value could not be used, a warning text.
struct SwitchReading {
  Switches switches;
  std::vector<std::string> warnings;
};

// `lookup` returns the variable's value or nullptr (std::getenv in the tool).
SwitchReading read_switches(const char* (*lookup)(const char* name));

}  // namespace fq::clisim
