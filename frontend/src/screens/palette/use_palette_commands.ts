// The shell's state as palette commands, rebuilt on every render of the palette so that it always
// offers what the page shows now.
import { useDataValue } from "../../data/data_provider";
import { useExportItems } from "../../exports/register_exports";
import { save_export } from "../../exports/save_export";
import type { AppRecord } from "../../lib/app_record";
import { app_menu } from "../../menus/app_menu";
import { useShowIgnored } from "../../menus/show_ignored";
import { tabs_of } from "../../shell/app_route";
import { useNav } from "../../shell/nav_context";
import { toggled_theme } from "../../texts/prefs";
import { usePrefs } from "../../texts/prefs_context";
import { modifier_label } from "../../ui/modifier_label";
import type { PaletteCommand } from "./palette_command";
import { palette_commands, type PaletteActions } from "./palette_commands";

const prefers_dark = () => globalThis.matchMedia?.("(prefers-color-scheme: dark)").matches ?? false;

/** `stepApp` walks the side bar's apps, whose order only the shell knows. */
export function usePaletteCommands(stepApp: (delta: 1 | -1) => void): PaletteCommand[] {
  const data = useDataValue();
  const nav = useNav();
  const { prefs, update } = usePrefs();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const exports = useExportItems();
  const tabsOf = (app: AppRecord) => tabs_of(app, data.statusFor);

  const { route } = nav;
  const shown_app = route.screen === "app" ? (data.appByKey(route.appId) ?? null) : null;
  const shown = shown_app && {
    app: shown_app,
    tabs: tabsOf(shown_app),
    menu: app_menu(shown_app, data, nav, { showIgnored, setShowIgnored }),
  };
  const actions: PaletteActions = {
    go: (next) => nav.go(next),
    stepApp,
    readStores: () => void data.refreshPortfolio(true),
    importApps: () => void data.importApps(),
    checkConfigs: () => void data.refreshPortfolio(false),
    toggleDensity: () => update({ ...prefs, density: prefs.density === "compact" ? "comfortable" : "compact" }),
    toggleTheme: () => update({ ...prefs, theme: toggled_theme(prefs.theme, prefers_dark()) }),
    openWelcome: () => nav.openWelcome(),
    saveExport: (item) => void save_export(item, data.toast),
  };
  return palette_commands(
    { route, apps: data.apps, studios: data.studios, iconFor: data.iconFor, tabsOf, shown, exports, modifier: modifier_label() },
    actions,
  );
}
