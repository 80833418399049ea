/*
 * Turns closing into hiding for the main window and the card, and answers whether the event was
 * refused. A failing hide does not change the answer.
 */
#include "tray/window_events.hpp"

#include "config/window_labels.hpp"
#include "tray/card.hpp"

namespace fq::tray {
namespace {

void hide(platform::Shell& shell, const std::string& label) {
  try {
    shell.hide_window(label);
  } catch (const platform::ShellError&) {
    // A window that is already gone needs no hiding.
  }
}

}  // namespace

bool on_window_event(platform::Shell& shell, CardState& card, const platform::WindowEvent& event) {
  const bool is_card = event.label == config::kCardWindow;
  switch (event.kind) {
    case platform::WindowEvent::Kind::close_requested:
      if (!is_card && event.label != config::kMainWindow) return false;
      hide(shell, event.label);
      // Noted even when the hide failed, since hide() drops the error.
      if (is_card) note_card_hidden(card);
      return true;
    case platform::WindowEvent::Kind::focus_lost:
      // The main window stays visible when it loses the focus.
      if (is_card) {
        hide(shell, event.label);
        note_card_hidden(card);
      }
      // A lost focus is not refused, even when the card was hidden for it.
      return false;
    case platform::WindowEvent::Kind::moved:
      return false;
  }
  return false;
}

}  // namespace fq::tray
