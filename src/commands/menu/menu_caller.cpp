/*
 * Admits a command only from a menu panel window, known by its numbered label, that shows one of
 * the program's own pages.
 */
#include "commands/menu/menu_caller.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "commands/page_origin.hpp"
#include "config/window_labels.hpp"

namespace fq::commands {
namespace {

// Nine digits reach 999999999, which still fits a signed 32-bit integer.
constexpr std::size_t kMaxPanelNumberDigits = 9;

}  // namespace

bool is_menu_panel_label(std::string_view label) {
  if (!label.starts_with(config::kMenuWindowPrefix)) return false;
  const std::string_view number = label.substr(config::kMenuWindowPrefix.size());
  // The empty test is needed because all_of is true for no characters, so the bare prefix would
  // pass.
  return !number.empty() && number.size() <= kMaxPanelNumberDigits &&
         std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

void check_menu_caller(const platform::Caller& caller) {
  std::string url;
  try {
    url = caller.current_url();
  } catch (const platform::ShellError& error) {
    throw command_error_from(error);
  }
  const std::string label = caller.label();
  if (!is_menu_panel_label(label)) throw command_error("not allowed from window '" + label + "'");
  if (!is_app_page_url(url)) throw command_error("not allowed from this page");
}

}  // namespace fq::commands
