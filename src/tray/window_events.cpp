#include "tray/window_events.hpp"

#include "config/window_labels.hpp"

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

bool on_window_event(platform::Shell& shell, const platform::WindowEvent& event) {
  const bool ours = event.label == config::kMainWindow || event.label == config::kCardWindow;
  switch (event.kind) {
    case platform::WindowEvent::Kind::close_requested:
      if (!ours) return false;
      hide(shell, event.label);
      return true;
    case platform::WindowEvent::Kind::focus_lost:
      if (event.label == config::kCardWindow) hide(shell, event.label);
      return false;
  }
  return false;
}

}  // namespace fq::tray
