// Which window may call which command, as the shell checks it. Stands in until the capability files
// (capabilities/main.json, card.json, menu.json) exist; then the tests read those instead.
const MAIN_COMMANDS = [
  "account_add_apple", "account_add_play", "account_check", "account_remove", "account_set_play_developer",
  "account_update", "accounts_list", "ai_fix_info", "ai_fix_run", "ai_fix_undo", "app_info", "app_reset",
  "cache_clear", "cache_get", "cache_info", "card_snapshot", "data_reveal", "export_save", "image_pick",
  "job_cancel", "log_webview", "notify", "open_external", "overrides_set", "portfolio_status",
  "price_sheet_pick", "project_add", "project_import_fastlane", "project_init", "project_locate",
  "project_remove", "project_reveal", "project_set_accounts", "projects_list", "settings_set", "sidecar_call",
  "sidecar_status", "state_reset", "store_apps_cached", "store_apps_refresh", "studio_logo", "studio_remove",
  "studio_save", "tools_info", "tools_install", "tools_uninstall", "tray_update", "update_check",
  "update_install", "workspace_get", "write_with_confirm",
];
const CARD_COMMANDS = ["card_action", "card_get"];
const MENU_COMMANDS = [
  "menu_close", "menu_close_subs", "menu_dismiss", "menu_open_sub", "menu_pin", "menu_pin_sub",
  "menu_ready", "menu_select", "menu_state",
];

function grant(commands: string[], windows: string[]): [string, string[]][] {
  return commands.map((command) => [command, windows]);
}

export const PERMISSION_TABLE: Record<string, string[]> = Object.fromEntries([
  ...grant(MAIN_COMMANDS, ["main"]),
  ...grant(CARD_COMMANDS, ["card"]),
  ...grant(MENU_COMMANDS, ["menu-*"]),
  ...grant(["plugin:event|listen", "plugin:event|unlisten"], ["card", "main", "menu-*"]),
  ...grant(["plugin:window|start_dragging"], ["menu-*"]),
]);
