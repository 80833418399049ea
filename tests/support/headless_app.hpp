#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "app/page_calls.hpp"
#include "commands/app_state.hpp"
#include "commands/command_table.hpp"
#include "commands/program_commands.hpp"
#include "platform/headless/headless_shell.hpp"
#include "tool/sidecar.hpp"
#include "tray/card_window.hpp"

namespace fq::testing {

// The program on the headless shell: the windows "main", "card" (as the program makes it, its page
// loaded later) and "menu-1" showing their pages, and every page call taking the road a real one
// takes.
class HeadlessApp {
 public:
  explicit HeadlessApp(commands::CommandTable commands = commands::program_commands())
      : table(std::move(commands)) {
    state.shell = shell;
    shell->set_page_call_handler(
        [this](platform::PageCall call) { app::handle_page_call(table, state, std::move(call)); });
    shell->create_window(page_window("main", "index.html", true));
    shell->create_window(tray::card_window_options());
    shell->create_window(page_window("menu-1", "tray-menu.html", false));
  }

  // A tool that a call started ends with the test that started it: its reader logs the end,
  // which would otherwise land in the log folder of a later test in the same process.
  ~HeadlessApp() {
    if (const auto sidecar = *state.sidecar_slot.lock()) {
      tool::sidecar_stop(*sidecar);
      sidecar->wait_ended(std::chrono::seconds(3));
    }
  }
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  static platform::WindowOptions page_window(std::string label, std::string page, bool visible) {
    platform::WindowOptions options;
    options.label = std::move(label);
    options.page = std::move(page);
    options.visible = visible;
    return options;
  }

  // Calls from the window and runs the main queue until the answer is there, or until `limit`
  // tells a hung command from a slow one.
  platform::Answer call(const std::string& label, const std::string& command,
                        platform::Payload args = nlohmann::json::object(),
                        std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    auto answer = shell->invoke(label, command, std::move(args));
    if (!shell->run_until_ready(answer, limit)) throw std::runtime_error("no answer to " + command);
    return answer.get();
  }

  std::shared_ptr<platform::headless::HeadlessShell> shell =
      std::make_shared<platform::headless::HeadlessShell>();
  commands::CommandTable table;
  // Declared last: its runtime ends first, while the shell and the table still serve its tasks.
  commands::AppState state;
};

}  // namespace fq::testing
