// The program's entry: the version banner, the self-test, or the desktop program on GTK.

#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.hpp"
#include "app/lifetime.hpp"
#include "app/main_window_options.hpp"
#include "app/page_calls.hpp"
#include "app/restart_program.hpp"
#include "app/setup.hpp"
#include "app/start_log.hpp"
#include "app/window_hook.hpp"
#include "commands/app_state.hpp"
#include "commands/program_commands.hpp"
#include "config/app_identity.hpp"
#include "config/window_labels.hpp"
#include "credentials/libsecret_store.hpp"
#include "logs/host_log.hpp"
#include "platform/group_watcher.hpp"
#include "platform/gtk/gtk_shell.hpp"
#include "platform/gtk/main_loop.hpp"
#include "platform/gtk/start_refusal.hpp"
#include "platform/linux/single_instance.hpp"
#include "platform/linux/url_scheme.hpp"
#include "platform/system_info.hpp"
#include "platform/user_dirs.hpp"
#include "selftest/self_test.hpp"
#include "util/memory_give_back.hpp"
#include "util/panic.hpp"
#include "util/utf8.hpp"

namespace fq {
namespace {

[[noreturn]] void failed_to_start(const std::string& cause) {
  util::panic(std::string(config::kProductName) + " desktop failed to start: " + cause);
}

// A start refused for a cause the user can mend: said plainly, with no crash behind it, where
// the user looks: the terminal, the start log and, where a display opens, a dialog.
[[noreturn]] void refuse_to_start(const std::string& cause) {
  const std::string text = std::string(config::kProductName) + " desktop cannot start: " + cause;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  app::write_start_refusal(text);
  platform::gtk::show_start_refusal(cause);
  std::exit(1);
}

std::string working_folder() {
  std::error_code error;
  const auto cwd = std::filesystem::current_path(error);
  return error ? std::string() : util::to_utf8_lossy(cwd.native());
}

// Registers the deep-link scheme for the current user; the answer is a warning to log once
// logging works, or nothing.
std::optional<std::string> register_deep_links() {
  const auto applications = platform::linux_desktop::applications_folder();
  const auto mimeapps = platform::linux_desktop::mimeapps_list_path();
  const auto executable = platform::executable_path();
  if (!applications || !mimeapps || !executable) {
    return "deep-link scheme not registered: no data or configuration folder";
  }
  if (auto error =
          platform::linux_desktop::register_url_scheme(*applications, *mimeapps, *executable)) {
    return "deep-link scheme not registered: " + *error;
  }
  return std::nullopt;
}

// WebDriver may drive the main window only in builds made for tests, and only when asked.
std::optional<std::string> automated_window() {
#ifdef FQ_WEBDRIVER
  const char* asked = std::getenv("FERROQUILL_WEBDRIVER");
  if (asked && std::string_view(asked) == "1") return std::string(config::kMainWindow);
#endif
  return std::nullopt;
}

// The environment the shell reads, fixed while this is the only thread: X11 whatever the session
// offers, and no remote inspector unless WebDriver was asked for. The inspector would open an
// unauthenticated local port through which any local user could drive our pages and their
// commands.
void prepare_environment(bool automation) {
  setenv("GDK_BACKEND", "x11", 1);
  if (!automation) {
    unsetenv("WEBKIT_INSPECTOR_SERVER");
    unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
  }
}

// Everything the desktop program keeps until the process ends.
struct Program {
  std::vector<std::string> args;
  commands::CommandTable commands = commands::program_commands();
  std::unique_ptr<platform::linux_desktop::SingleInstance> instance;
  std::optional<std::string> deep_link_warning;
  commands::AppState state;
};

[[noreturn]] void run(Program& program) {
  app::write_start_log({program.args.begin() + 1, program.args.end()});
  std::signal(SIGPIPE, SIG_IGN);
  const auto automated = automated_window();
  prepare_environment(automated.has_value());

  // The facilities, in the order the program relies on. A second start ends in the first one.
  try {
    program.instance = platform::linux_desktop::SingleInstance::acquire(
        platform::linux_desktop::SingleInstance::default_folder(), program.args, working_folder(),
        [&program](std::vector<std::string> args, std::string) {
          platform::gtk::post_to_main_loop([&program, args = std::move(args)] {
            app::on_second_instance(*program.state.shell, program.state.tray, args);
          });
        });
  } catch (const std::exception& error) {
    refuse_to_start(error.what());
  }
  if (!program.instance) std::exit(0);
  program.deep_link_warning = register_deep_links();

  if (!gtk_init_check(nullptr, nullptr)) failed_to_start("cannot open the X11 display");
  const auto data_folder = platform::app_data_folder();
  const auto cache_folder = platform::app_cache_folder();
  if (!data_folder || !cache_folder) failed_to_start("the app data folder cannot be resolved");
  auto shell = std::make_shared<platform::gtk::GtkShell>(
      platform::gtk::GtkShellOptions{*data_folder, *cache_folder, automated, program.args});
  program.state.shell = shell;
  shell->set_page_call_handler([&program](platform::PageCall call) {
    app::handle_page_call(program.commands, program.state, std::move(call));
  });
  shell->set_window_event_handler([&program](const platform::WindowEvent& event) {
    return app::on_window_event(program.state, event);
  });
  program.state.updates.restarter.restart = [&program](const std::filesystem::path& next) {
    app::restart_program(
        program.state, [&program] { program.instance.reset(); }, next, program.args);
  };

  const int code = shell->run(
      {app::main_window_options()},
      [&program] {
        const app::SetupOptions options{program.args, std::make_shared<credentials::LibsecretStore>(
                                                          std::string(config::kAppIdentifier))};
        if (auto error = app::setup(program.state, options)) util::panic("setup failed: " + *error);
        if (program.deep_link_warning) logs::host_log("warn", *program.deep_link_warning);
      },
      [&program](const platform::RunEvent& event) {
        return app::exit_cleanup(event, program.state);
      });
  // The loop ends only with the process: tasks still waiting (a dialog, a reply) are not waited
  // for, and nothing is torn down behind the windows that were just closed.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace
}  // namespace fq

int main(int argc, char** argv) {
  fq::util::install_terminate_handler();
  fq::util::return_big_blocks_when_freed();
  std::vector<std::string> args(argv, argv + argc);
  switch (fq::app::entry_action(args)) {
    case fq::app::EntryAction::print_version:
      std::printf("%s %s\n", fq::config::kExecutableName.data(), fq::config::kVersion.data());
      return 0;
    case fq::app::EntryAction::self_test:
      return fq::selftest::run_self_test();
    case fq::app::EntryAction::watch_group:
      return fq::platform::run_group_watcher();
    case fq::app::EntryAction::desktop:
      break;
  }
  // Lives until the process ends: the loop's callbacks and the instance's listener use it.
  static fq::Program program;
  program.args = std::move(args);
  fq::run(program);
}
