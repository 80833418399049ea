/*
 * Turns environment variables into a Switches value without ever refusing to start over a bad one.
 * Each helper asks Reader for a variable, and a value it cannot use leaves the default in place
 * and adds a warning. read_switches gathers both and hands them back together. failing_now stands
 * apart: it looks at the file system on each call, so its answer can change while the tool runs.
 */
#include "rpc/switches.hpp"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

namespace fq::clisim {
namespace {

// The whole text has to be a decimal number from 0 to max, both included. "250" gives 250; "250ms"
// stops before the end, "-1" is negative, and an empty or overflowing text sets the error, so
// these give nothing.
std::optional<long> whole_number(std::string_view text, long max) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max) {
    return std::nullopt;
  }
  return value;
}

class Reader {
 public:
  explicit Reader(const char* (*lookup)(const char*)) : lookup_(lookup) {}

  // The value of a set, non-empty variable.
  std::optional<std::string_view> value(const char* name) const {
    // The view borrows the text that lookup returned, so callers copy what they keep.
    const char* text = lookup_(name);
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::string_view(text);
  }

  // Unset, "0" and "false" are off without a warning; an unknown word such as "yes" is off with
  // one.
  bool flag(const char* name) {
    const auto text = value(name);
    if (!text) return false;
    if (*text == "1" || *text == "true") return true;
    if (*text != "0" && *text != "false") warn(name, *text, "expected 1 or 0");
    return false;
  }

  // Callers pass the switch's current value as the fallback, which keeps the defaults in Switches
  // alone. For the step of 40, "100" gives 100, "0" gives 0, and "fast" keeps 40 and warns.
  template <class Duration>
  Duration millis(const char* name, Duration fallback) {
    const auto text = value(name);
    if (!text) return fallback;
    if (const auto number = whole_number(*text, 3'600'000)) return Duration(*number);
    warn(name, *text, "expected milliseconds from 0 to 3600000");
    return fallback;
  }

  int count(const char* name) {
    const auto text = value(name);
    if (!text) return 0;
    // The limit also keeps the cast to int from losing anything.
    if (const auto number = whole_number(*text, 100'000)) return static_cast<int>(*number);
    warn(name, *text, "expected a count from 0 to 100000");
    return 0;
  }

  void warn(const char* name, std::string_view text, std::string_view why) {
    warnings.push_back(std::string(name) + "=" + std::string(text) +
                       " ignored: " + std::string(why));
  }

  std::vector<std::string> warnings;

 private:
  const char* (*lookup_)(const char*);
};

// "reviews.list:50" -> ("reviews.list", 50).
void read_big_text(Reader& reader, Switches& switches) {
  const auto text = reader.value("FERROQUILL_SIM_BIG_TEXT");
  if (!text) return;
  // The last colon splits the text, so a method name could itself hold one.
  const std::size_t colon = text->rfind(':');
  // A missing colon and an unusable number both end as an empty result: "reviews.list" has no
  // colon, and "reviews.list:" leaves an empty count.
  const auto mib =
      colon == std::string_view::npos ? std::nullopt : whole_number(text->substr(colon + 1), 1024);
  // A colon at position 0 means an empty method name.
  if (colon == 0 || !mib) {
    reader.warn("FERROQUILL_SIM_BIG_TEXT", *text, "expected METHOD:MiB, MiB from 0 to 1024");
    return;
  }
  switches.big_text_method = std::string(text->substr(0, colon));
  switches.big_text_mib = static_cast<int>(*mib);
  // The form is read after the size was accepted, so on its own it has no effect and gives no
  // warning.
  const auto form = reader.value("FERROQUILL_SIM_BIG_TEXT_FORM");
  if (!form || *form == "words") return;
  if (*form == "base64") {
    switches.big_text_base64 = true;
  } else {
    // An unknown form still leaves the big text on, made of words.
    reader.warn("FERROQUILL_SIM_BIG_TEXT_FORM", *form, "expected words or base64");
  }
}

// "health:star-run" -> ("health", "star-run").
void read_fail(Reader& reader, Switches& switches) {
  const auto text = reader.value("FERROQUILL_SIM_READ_FAIL");
  if (!text) return;
  // Here the first colon splits, so "a:b:c" gives the method "a" and the app "b:c".
  const std::size_t colon = text->find(':');
  // Refuses an empty method (":star-run"), a missing colon ("health") and an empty app
  // ("health:").
  if (colon == 0 || colon == std::string_view::npos || colon + 1 == text->size()) {
    reader.warn("FERROQUILL_SIM_READ_FAIL", *text, "expected METHOD:APP, the app by its slug");
    return;
  }
  switches.read_fail_method = std::string(text->substr(0, colon));
  switches.read_fail_app = std::string(text->substr(colon + 1));
}

HelloMode hello_mode(Reader& reader) {
  const auto text = reader.value("FERROQUILL_SIM_HELLO");
  if (!text) return HelloMode::normal;
  if (*text == "silent") return HelloMode::silent;
  if (*text == "wrong-protocol") return HelloMode::wrong_protocol;
  if (*text == "no-protocol") return HelloMode::no_protocol;
  if (*text == "no-methods") return HelloMode::no_methods;
  // A misspelt mode warns and falls back to a normal handshake.
  reader.warn("FERROQUILL_SIM_HELLO", *text,
              "expected silent, wrong-protocol, no-protocol or no-methods");
  return HelloMode::normal;
}

}  // namespace

SwitchReading read_switches(const char* (*lookup)(const char* name)) {
  Reader reader(lookup);
  Switches switches;
  switches.hello = hello_mode(reader);
  switches.hello_delay = reader.millis("FERROQUILL_SIM_HELLO_DELAY_MS", switches.hello_delay);
  // Taken as it stands: a name that matches no request causes neither a crash nor a warning.
  switches.crash_on = std::string(reader.value("FERROQUILL_SIM_CRASH").value_or(""));
  switches.malformed = reader.flag("FERROQUILL_SIM_MALFORMED");
  switches.noise = reader.flag("FERROQUILL_SIM_NOISE");
  switches.split = reader.flag("FERROQUILL_SIM_SPLIT");
  switches.stuck = reader.flag("FERROQUILL_SIM_STUCK");
  switches.stderr_lines = reader.count("FERROQUILL_SIM_STDERR_LINES");
  switches.reply_delay = reader.millis("FERROQUILL_SIM_REPLY_DELAY_MS", switches.reply_delay);
  switches.reorder = reader.flag("FERROQUILL_SIM_REORDER");
  switches.step = reader.millis("FERROQUILL_SIM_STEP_MS", switches.step);
  switches.portfolio_delay =
      reader.millis("FERROQUILL_SIM_PORTFOLIO_DELAY_MS", switches.portfolio_delay);
  switches.portfolio_gate = std::string(reader.value("FERROQUILL_SIM_PORTFOLIO_GATE").value_or(""));
  switches.portfolio_slow = std::string(reader.value("FERROQUILL_SIM_PORTFOLIO_SLOW").value_or(""));
  // Without a gate there is nothing to hold the named request at, so the name is dropped. The
  // warning comes before the clearing because it quotes the value.
  if (!switches.portfolio_slow.empty() && switches.portfolio_gate.empty()) {
    reader.warn("FERROQUILL_SIM_PORTFOLIO_SLOW", switches.portfolio_slow,
                "it names the request held at FERROQUILL_SIM_PORTFOLIO_GATE, which is not set");
    switches.portfolio_slow.clear();
  }
  switches.portfolio_fail = std::string(reader.value("FERROQUILL_SIM_PORTFOLIO_FAIL").value_or(""));
  read_fail(reader, switches);
  switches.fail_while = std::string(reader.value("FERROQUILL_SIM_FAIL_WHILE").value_or(""));
  switches.portfolio_peak_file =
      std::string(reader.value("FERROQUILL_SIM_PORTFOLIO_PEAK").value_or(""));
  switches.portfolio_padding = reader.count("FERROQUILL_SIM_PORTFOLIO_PADDING");
  switches.big_lists = reader.count("FERROQUILL_SIM_BIG_LISTS");
  switches.store_apps = reader.count("FERROQUILL_SIM_STORE_APPS");
  read_big_text(reader, switches);
  switches.echo_credentials =
      std::string(reader.value("FERROQUILL_SIM_ECHO_CREDENTIALS").value_or(""));
  // An unknown mode has to be cleared, since Server::answer takes any non-empty text as a request
  // to echo.
  if (!switches.echo_credentials.empty() && switches.echo_credentials != "answer" &&
      switches.echo_credentials != "error" && switches.echo_credentials != "rewrapped") {
    reader.warn("FERROQUILL_SIM_ECHO_CREDENTIALS", switches.echo_credentials,
                "expected answer, error or rewrapped");
    switches.echo_credentials.clear();
  }
  return {std::move(switches), std::move(reader.warnings)};
}

bool failing_now(const Switches& switches) {
  if (switches.fail_while.empty()) return true;
  std::error_code ignored;
  // The error_code form does not throw; a path that cannot be checked counts as absent, so the
  // failing switches rest.
  return std::filesystem::exists(switches.fail_while, ignored);
}

}  // namespace fq::clisim
