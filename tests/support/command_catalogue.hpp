#pragma once

#include <string_view>

#include "commands/command_table.hpp"

namespace fq::testing {

// The program's commands as the pages know them: the window whose capability grants each one
// ("menu-*" is every menu panel) and whether it runs on the main thread or as a task.
struct CatalogueEntry {
  std::string_view name;
  std::string_view window;
  commands::CommandKind kind;
};

inline constexpr auto S = commands::CommandKind::sync;
inline constexpr auto A = commands::CommandKind::async;

inline constexpr CatalogueEntry kCommandCatalogue[] = {
    {"account_add_apple", "main", A},
    {"account_add_play", "main", A},
    {"account_check", "main", A},
    {"account_remove", "main", S},
    {"account_set_play_developer", "main", S},
    {"account_update", "main", S},
    {"accounts_list", "main", S},
    {"ai_fix_info", "main", A},
    {"ai_fix_run", "main", A},
    {"ai_fix_undo", "main", A},
    {"app_info", "main", S},
    {"app_reset", "main", A},
    {"cache_clear", "main", S},
    {"cache_get", "main", S},
    {"cache_info", "main", S},
    {"card_action", "card", S},
    {"card_get", "card", S},
    {"card_snapshot", "main", S},
    {"data_reveal", "main", S},
    {"export_save", "main", A},
    {"image_pick", "main", A},
    {"job_cancel", "main", A},
    {"log_webview", "main", S},
    {"menu_close", "menu-*", S},
    {"menu_close_subs", "menu-*", S},
    {"menu_dismiss", "menu-*", S},
    {"menu_open_sub", "menu-*", S},
    {"menu_pin", "menu-*", S},
    {"menu_pin_sub", "menu-*", S},
    {"menu_ready", "menu-*", S},
    {"menu_select", "menu-*", S},
    {"menu_state", "menu-*", S},
    {"notify", "main", S},
    {"open_external", "main", S},
    {"overrides_set", "main", S},
    {"portfolio_status", "main", A},
    {"price_sheet_pick", "main", A},
    {"project_add", "main", A},
    {"project_import_fastlane", "main", A},
    {"project_init", "main", A},
    {"project_locate", "main", A},
    {"project_remove", "main", S},
    {"project_reveal", "main", S},
    {"project_set_accounts", "main", S},
    {"projects_list", "main", S},
    {"settings_set", "main", S},
    {"sidecar_call", "main", A},
    {"sidecar_status", "main", A},
    {"state_reset", "main", A},
    {"store_apps_cached", "main", S},
    {"store_apps_refresh", "main", A},
    {"studio_logo", "main", A},
    {"studio_remove", "main", S},
    {"studio_save", "main", S},
    {"tools_info", "main", S},
    {"tools_install", "main", A},
    {"tools_uninstall", "main", A},
    {"tray_update", "main", S},
    {"update_check", "main", A},
    {"update_install", "main", A},
    {"workspace_get", "main", S},
    {"write_with_confirm", "main", A},
};

}  // namespace fq::testing
