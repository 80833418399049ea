#pragma once

#include "menu_panel/panel_host.hpp"
#include "platform/shell.hpp"
#include "tray/card_state.hpp"
#include "tray/tray_state.hpp"

namespace fq::tray {

// A click on the tray icon, once released: the left button toggles the card beside the icon
// (or, without a card window, brings up the main window). A show within 300 ms of a hide is
// ignored, so the click that took the focus from the card does not bring it straight back. The
// right button opens the menu's root panel beside the icon.
void on_tray_icon_event(platform::Shell& shell, TrayState& tray, CardState& card,
                        const menu_panel::PanelHost& panels, const platform::TrayIconEvent& event);

// Hides the card and notes when; nothing without a card window.
void hide_card(platform::Shell& shell, CardState& card);
void note_card_hidden(CardState& card);

// Sizes the card (360 x height logical pixels, scaled to the anchor's monitor) and places it
// beside the anchor. Without a monitor to go by the card is left where it is.
void place_card(platform::Shell& shell, const platform::ScreenRect& anchor, double height);

// The card's height as its page reports it, kept within 120 to 480; the card is placed again
// against the icon of the last show.
void set_card_height(platform::Shell& shell, CardState& card, double height);

}  // namespace fq::tray
