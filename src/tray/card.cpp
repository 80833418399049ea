/*
 * Runs the popup card from tray clicks and from its page's height reports. A click hides a visible
 * card or shows it beside the icon; the show stores the icon's rectangle, and later height reports
 * place the card against that same rectangle. The time of each hide is kept, to hold back a show
 * that follows too quickly. Values are copied out of the shared state before a window is touched.
 */
#include "tray/card.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/window_labels.hpp"
#include "menu_panel/panel_windows.hpp"
#include "placement/popup_place.hpp"
#include "tray/show_main_window.hpp"

namespace fq::tray {
namespace {

const std::string kCard(config::kCardWindow);
constexpr auto kReshowPause = std::chrono::milliseconds(300);
constexpr double kCardMargin = 8;

// Wraps one window operation at a time, so that a failed one does not skip those after it.
// Exceptions other than ShellError still pass through.
template <class Step>
void attempt(Step&& step) {
  try {
    step();
  } catch (const platform::ShellError&) {
    // Window operations of the card never fail a click or a command.
  }
}

// Falls back to 1 without a main window or with a scale that is not positive, so the anchor never
// collapses to nothing.
double main_window_scale(const platform::Shell& shell) {
  const auto main = shell.window(std::string(config::kMainWindow));
  return main && main->scale > 0 ? main->scale : 1;
}

platform::ScreenRect anchor_of(const platform::Shell& shell, const platform::TrayIconEvent& event) {
  platform::ScreenRect anchor = event.icon;
  if (event.icon_logical) {
    const double scale = main_window_scale(shell);
    // At scale 1.5 a logical icon at (100, 0) of 24 x 24 becomes (150, 0) of 36 x 36 physical
    // pixels.
    anchor = {anchor.x * scale, anchor.y * scale, anchor.width * scale, anchor.height * scale};
  }
  if (anchor.width > 0 && anchor.height > 0) return anchor;
  // An icon without a usable rectangle is replaced by a single pixel at the event's position.
  return {event.x, event.y, 1, 1};
}

bool card_visible(const platform::Shell& shell) {
  const auto record = shell.window(kCard);
  return record && record->visible;
}

// A card never hidden is never too soon. After a hide, a click 299 ms later is ignored and one 300
// ms later shows the card.
bool shown_too_soon(CardState& card) {
  const auto hidden_at = *card.hidden_at.lock();
  return hidden_at && card.now() - *hidden_at < kReshowPause;
}

// Rounds and then clamps to the target type's range, since casting a double outside it is
// undefined: -3.4 becomes -3 as a signed position but 0 as an unsigned size.
template <class Integer>
Integer limit_to(double value) {
  return static_cast<Integer>(std::clamp(std::round(value),
                                         double(std::numeric_limits<Integer>::min()),
                                         double(std::numeric_limits<Integer>::max())));
}

// The anchor is stored first, so that a height reported after this show is placed against this
// icon. Placing comes before showing, or the card would appear at its old spot and then jump.
void show_card(platform::Shell& shell, CardState& card, const platform::ScreenRect& anchor) {
  *card.anchor.lock() = anchor;
  const double height = *card.height.lock();
  place_card(shell, anchor, height);
  attempt([&] { shell.show_window(kCard); });
  attempt([&] { shell.focus_window(kCard); });
  attempt([&] { shell.emit_to(kCard, "card-shown", nullptr); });
  emit_to_main(shell, "card-request", nullptr);
}

}  // namespace

void on_tray_icon_event(platform::Shell& shell, TrayState& tray, CardState& card,
                        const menu_panel::PanelHost& panels, const platform::TrayIconEvent& event) {
  if (event.kind != platform::TrayIconEvent::Kind::click || !event.released) return;
  if (event.button == platform::TrayIconEvent::Button::right) {
    // Once the native menu took over, the shell opens it by itself.
    menu_panel::open_root_panel(panels, anchor_of(shell, event));
    return;
  }
  if (event.button != platform::TrayIconEvent::Button::left) return;
  // Asked before visibility, because card_visible also answers false when there is no card window
  // at all.
  if (!shell.window(kCard)) {
    show_main_window(shell, tray);
    return;
  }
  if (card_visible(shell)) {
    attempt([&] { shell.hide_window(kCard); });
    // Noted even if the hide failed, so the pause before the next show starts either way.
    note_card_hidden(card);
    return;
  }
  if (shown_too_soon(card)) return;
  show_card(shell, card, anchor_of(shell, event));
}

void note_card_hidden(CardState& card) {
  *card.hidden_at.lock() = card.now();
}

// Hiding a card that is already hidden also renews the noted time, and with it the pause.
void hide_card(platform::Shell& shell, CardState& card) {
  if (!shell.window(kCard)) return;
  attempt([&] { shell.hide_window(kCard); });
  note_card_hidden(card);
}

void place_card(platform::Shell& shell, const platform::ScreenRect& anchor, double height) {
  // The monitor under the anchor's centre counts; failing that, the one the card is on now.
  auto monitor = shell.monitor_at(anchor.x + anchor.width / 2, anchor.y + anchor.height / 2);
  if (!monitor) monitor = shell.window_monitor(kCard);
  if (!monitor) return;
  const double s = monitor->scale;
  // Logical sizes become physical here: at scale 1.5 the width 360 becomes 540 and the margin 8
  // becomes 12.
  const double width = kCardWidth * s;
  const placement::PopupPosition at =
      placement::place_popup(anchor, monitor->work_area, width, height * s, kCardMargin * s);
  const platform::WindowRect rect{limit_to<std::int32_t>(at.x), limit_to<std::int32_t>(at.y),
                                  limit_to<std::uint32_t>(width),
                                  limit_to<std::uint32_t>(height * s)};
  attempt([&] { shell.set_window_rect(kCard, rect); });
}

void set_card_height(platform::Shell& shell, CardState& card, double height) {
  if (!shell.window(kCard)) return;
  // A height that is not a number (never sent by the card page) keeps the largest card.
  const double kept =
      std::isnan(height) ? kCardMaxHeight : std::clamp(height, kCardMinHeight, kCardMaxHeight);
  *card.height.lock() = kept;
  const auto anchor = *card.anchor.lock();
  // Before the first show there is no anchor: the height is merely kept, and that show uses it.
  if (anchor) place_card(shell, *anchor, kept);
}

}  // namespace fq::tray
