/*
 * Lists the commands that the program's windows can call and hands them out as one CommandTable. A
 * row ties a name to a kind, a window, a caller check and the function behind it. Functions listed
 * bare take the call's Args and return the work to run later on the AppState, as settings_set and
 * portfolio_status do. Those wrapped in without_arguments work directly from the AppState and the
 * caller, as workspace_get and data_reveal do. A new command needs its declaration in one of the
 * included headers and a row here, in name order.
 */
#include "commands/program_commands.hpp"

#include "commands/accounts/account_commands.hpp"
#include "commands/cache/cache_commands.hpp"
#include "commands/core/core_commands.hpp"
#include "commands/core/page_start.hpp"
#include "commands/fixes/fix_commands.hpp"
#include "commands/folders/folder_commands.hpp"
#include "commands/menu/menu_commands.hpp"
#include "commands/portfolio/portfolio_status.hpp"
#include "commands/settings/settings_commands.hpp"
#include "commands/state/state_commands.hpp"
#include "commands/store/store_commands.hpp"
#include "commands/studios/studio_commands.hpp"
#include "commands/tools/tool_commands.hpp"
#include "commands/tray/tray_commands.hpp"
#include "commands/update/update_commands.hpp"
#include "config/window_labels.hpp"

namespace fq::commands {
namespace {

// Given to commands such as workspace_get and settings_set, whose work opens no dialog and makes
// no call to the tool.
constexpr auto kSync = CommandKind::sync;
// Given to commands whose work can wait for long: app_reset and state_reset wait for the user's
// answer in a dialog, portfolio_status for the replies of the tool. A command that gains such a
// wait belongs to this kind.
constexpr auto kAsync = CommandKind::async;
constexpr auto kMain = config::kMainWindow;
// Carried by card_action and card_get. card_snapshot is bound to the main window instead, despite
// its name.
constexpr auto kCard = config::kCardWindow;
// Goes together with kPanel: each menu row has both, and no other row has either, so a new menu
// command takes the same pair.
constexpr auto kMenu = config::kMenuWindowPattern;
// Shared by the rows of the main window and the card, so it is the window column, not this check,
// that tells their commands apart.
constexpr auto kOwnPage = CallerCheck::own_page;
constexpr auto kPanel = CallerCheck::menu_panel;

// Each command with its kind, window and caller check, in name order.
constexpr CommandSpec kProgramCommands[] = {
    {"account_add_apple", kAsync, kMain, kOwnPage, account_add_apple},
    {"account_add_play", kAsync, kMain, kOwnPage, account_add_play},
    {"account_check", kAsync, kMain, kOwnPage, account_check},
    {"account_remove", kSync, kMain, kOwnPage, account_remove},
    {"account_set_play_developer", kSync, kMain, kOwnPage, account_set_play_developer},
    {"account_update", kSync, kMain, kOwnPage, account_update},
    {"accounts_list", kSync, kMain, kOwnPage, without_arguments<accounts_list>},
    {"ai_fix_info", kAsync, kMain, kOwnPage, ai_fix_info},
    {"ai_fix_run", kAsync, kMain, kOwnPage, ai_fix_run},
    {"ai_fix_undo", kAsync, kMain, kOwnPage, ai_fix_undo},
    {"app_info", kSync, kMain, kOwnPage, without_arguments<app_info>},
    {"app_quit", kSync, kMain, kOwnPage, without_arguments<app_quit>},
    {"app_reset", kAsync, kMain, kOwnPage, without_arguments<app_reset>},
    {"cache_clear", kSync, kMain, kOwnPage, without_arguments<cache_clear>},
    {"cache_get", kAsync, kMain, kOwnPage, cache_get},
    {"cache_info", kSync, kMain, kOwnPage, without_arguments<cache_info>},
    {"card_action", kSync, kCard, kOwnPage, card_action},
    {"card_get", kSync, kCard, kOwnPage, without_arguments<card_get>},
    {"card_snapshot", kSync, kMain, kOwnPage, card_snapshot},
    {"data_reveal", kSync, kMain, kOwnPage, without_arguments<data_reveal>},
    {"export_save", kAsync, kMain, kOwnPage, export_save},
    {"image_pick", kAsync, kMain, kOwnPage, image_pick},
    {"job_cancel", kAsync, kMain, kOwnPage, job_cancel},
    {"log_webview", kSync, kMain, kOwnPage, log_webview},
    {"menu_close", kSync, kMenu, kPanel, menu_close},
    {"menu_close_subs", kSync, kMenu, kPanel, without_arguments<menu_close_subs>},
    {"menu_dismiss", kSync, kMenu, kPanel, without_arguments<menu_dismiss>},
    {"menu_open_sub", kSync, kMenu, kPanel, menu_open_sub},
    {"menu_pin", kSync, kMenu, kPanel, menu_pin},
    {"menu_pin_sub", kSync, kMenu, kPanel, menu_pin_sub},
    {"menu_ready", kSync, kMenu, kPanel, menu_ready},
    {"menu_select", kSync, kMenu, kPanel, menu_select},
    {"menu_state", kSync, kMenu, kPanel, without_arguments<menu_state>},
    {"notify", kSync, kMain, kOwnPage, notify},
    {"open_external", kSync, kMain, kOwnPage, open_external},
    {"overrides_set", kSync, kMain, kOwnPage, overrides_set},
    {"page_start", kSync, kMain, kOwnPage, without_arguments<page_start>},
    {"portfolio_status", kAsync, kMain, kOwnPage, portfolio_status},
    {"price_sheet_pick", kAsync, kMain, kOwnPage, price_sheet_pick},
    {"project_add", kAsync, kMain, kOwnPage, without_arguments<project_add>},
    {"project_import_fastlane", kAsync, kMain, kOwnPage, project_import_fastlane},
    {"project_init", kAsync, kMain, kOwnPage, project_init},
    {"project_locate", kAsync, kMain, kOwnPage, project_locate},
    {"project_remove", kSync, kMain, kOwnPage, project_remove},
    {"project_reveal", kSync, kMain, kOwnPage, project_reveal},
    {"project_set_accounts", kSync, kMain, kOwnPage, project_set_accounts},
    {"projects_list", kSync, kMain, kOwnPage, without_arguments<projects_list>},
    {"settings_set", kSync, kMain, kOwnPage, settings_set},
    {"sidecar_call", kAsync, kMain, kOwnPage, sidecar_call},
    {"sidecar_status", kAsync, kMain, kOwnPage, without_arguments<sidecar_status>},
    {"state_reset", kAsync, kMain, kOwnPage, without_arguments<run_state_reset>},
    {"store_apps_cached", kAsync, kMain, kOwnPage, without_arguments<store_apps_cached>},
    {"store_apps_refresh", kAsync, kMain, kOwnPage, store_apps_refresh},
    {"studio_logo", kAsync, kMain, kOwnPage, studio_logo},
    {"studio_remove", kSync, kMain, kOwnPage, studio_remove},
    {"studio_save", kSync, kMain, kOwnPage, studio_save},
    {"tools_info", kSync, kMain, kOwnPage, without_arguments<tools_info>},
    {"tools_install", kAsync, kMain, kOwnPage, tools_install},
    {"tools_uninstall", kAsync, kMain, kOwnPage, tools_uninstall},
    {"tray_update", kSync, kMain, kOwnPage, tray_update},
    {"update_check", kAsync, kMain, kOwnPage, without_arguments<update_check>},
    {"update_install", kAsync, kMain, kOwnPage, update_install},
    {"workspace_get", kSync, kMain, kOwnPage, without_arguments<workspace_get>},
    {"write_with_confirm", kAsync, kMain, kOwnPage, write_with_confirm},
};

}  // namespace

// Each call builds a new table. The rows have static storage, so a reference to them stays valid
// after the return. The row "state_reset" points to run_state_reset, because the name state_reset
// already belongs in this namespace to the function that takes the confirmation as a callback.
CommandTable program_commands() {
  CommandTable table;
  table.add(kProgramCommands);
  return table;
}

}  // namespace fq::commands
