#include <charconv>
#include <limits>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/core/external_url.hpp"
#include "commands/tray/tray_commands.hpp"
#include "config/window_labels.hpp"
#include "tray/card.hpp"
#include "tray/screen_route.hpp"
#include "tray/show_main_window.hpp"

namespace fq::commands {
namespace {

using nlohmann::ordered_json;

constexpr std::size_t kMaxSnapshotBytes = 65536;

// The card's page loads with the first snapshot: it draws from it at once, and it loaded after
// the main page's first paint. The page asks for the snapshot again when it loads.
void hand_to_card(platform::Shell& shell, const ordered_json& snapshot) {
  const std::string card(config::kCardWindow);
  try {
    shell.load_page(card);
    shell.emit_to(card, "card-snapshot", snapshot);
  } catch (const platform::ShellError&) {
    // No card window: the start went on without one.
  }
}

// Whether a decimal number too far from 1 for a double lies below it rather than above: the place
// of its first significant digit (0 for the ones, -1 for the tenths) plus its exponent is negative.
bool tiny_magnitude(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto exponent_at = text.find_first_of("eE");
  const std::string_view digits = text.substr(0, exponent_at);
  const auto point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
  long long place = 0;
  if (const auto first = whole.find_first_not_of('0'); first != std::string_view::npos) {
    place = static_cast<long long>(whole.size() - first - 1);
  } else {
    place = -static_cast<long long>(fraction.find_first_not_of('0') + 1);
  }
  long long exponent = 0;
  if (exponent_at != std::string_view::npos) {
    std::string_view written = text.substr(exponent_at + 1);
    if (written.starts_with('+')) written.remove_prefix(1);
    const auto [end, error] =
        std::from_chars(written.data(), written.data() + written.size(), exponent);
    // An exponent beyond even this range decides alone.
    if (error == std::errc::result_out_of_range) return written.starts_with('-');
  }
  return place + exponent < 0;
}

// A decimal floating-point number and nothing else: sign, fraction, exponent, "inf" and "nan"
// allowed, blanks not. Read without the locale, whose decimal mark may be a comma.
std::optional<double> parse_size(const std::optional<std::string>& arg) {
  if (!arg) return std::nullopt;
  std::string_view text = *arg;
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (text.front() == '-' && arg->front() == '+')) {
    return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range reads as the infinity or zero it stands for.
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    const double magnitude = tiny_magnitude(text) ? 0.0 : std::numeric_limits<double>::infinity();
    return text.front() == '-' ? -magnitude : magnitude;
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

void open_card_url(AppState& state, const std::optional<std::string>& arg) {
  const auto url = arg ? parse_external_url(*arg) : std::nullopt;
  if (!url) throw command_error("not a URL");
  if (!is_allowed_external_url(*url)) {
    throw command_error("only the store consoles open from here");
  }
  tray::hide_card(*state.shell, state.card);
  try {
    state.shell->open_url(url->text);
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
}

void run_card_action(AppState& state, const std::string& action,
                     const std::optional<std::string>& arg) {
  platform::Shell& shell = *state.shell;
  if (action == "hide") {
    tray::hide_card(shell, state.card);
  } else if (action == "open") {
    tray::hide_card(shell, state.card);
    tray::raise_main_window(shell);
  } else if (action == "mute") {
    tray::emit_to_main(shell, "tray-action", "mute-toggle");
  } else if (action == "quit") {
    shell.exit(0);
  } else if (action == "size") {
    const auto height = parse_size(arg);
    if (!height) throw command_error("bad size");
    tray::set_card_height(shell, state.card, *height);
  } else if (action == "route") {
    if (!arg || !tray::route_is_valid(*arg)) throw command_error("bad route");
    tray::hide_card(shell, state.card);
    tray::raise_main_window(shell);
    tray::emit_to_main(shell, "tray-route", *arg);
  } else if (action == "ready") {
    tray::emit_to_main(shell, "card-request", nullptr);
  } else if (action == "refresh") {
    tray::emit_to_main(shell, "tray-action", "read");
  } else if (action == "external") {
    open_card_url(state, arg);
  } else {
    throw command_error("unknown card action");
  }
}

}  // namespace

CommandWork card_snapshot(const Args& args) {
  nlohmann::json snapshot = args.optional_value("snapshot").value_or(nullptr);
  return [snapshot = std::move(snapshot)](AppState& state, const platform::Caller&) {
    if (!snapshot.is_object()) throw command_error("card snapshot refused");
    const std::string text = snapshot.dump();
    if (text.size() > kMaxSnapshotBytes) throw command_error("card snapshot refused");
    const ordered_json kept = ordered_json::parse(text);
    *state.card.snapshot.lock() = kept;
    hand_to_card(*state.shell, kept);
    return ordered_json();
  };
}

ordered_json card_get(AppState& state, const platform::Caller&) {
  const auto snapshot = *state.card.snapshot.lock();
  return snapshot ? *snapshot : ordered_json();
}

CommandWork card_action(const Args& args) {
  const std::string action = args.text("action");
  const auto arg = args.optional_text("arg");
  return [=](AppState& state, const platform::Caller&) {
    run_card_action(state, action, arg);
    return ordered_json();
  };
}

}  // namespace fq::commands
