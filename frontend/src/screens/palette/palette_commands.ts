// Everything the palette offers, built from the shell's state: the apps, the places, the studios,
// the shown app's sections, tabs and context menu, the shown screen's exports and the global actions.
import type { Studio } from "../../host/host_records";
import type { ExportItem } from "../../exports/export_item";
import type { AppRecord } from "../../lib/app_record";
import { available_sections, section_tabs, TAB_ICONS } from "../../lib/app_tabs";
import type { MenuList } from "../../menus/menu_entry";
import { app_route, section_route, type AppTabs } from "../../shell/app_route";
import type { ScreenRoute } from "../../shell/route";
import { PLACE_ICONS, PLACES, place_name } from "../../shell/screen_names";
import { page_locale, page_text } from "../../texts/page_text";
import { app_menu_commands } from "./app_menu_commands";
import type { PaletteCommand } from "./palette_command";

/** The app whose screen is shown. */
export interface ShownApp {
  app: AppRecord;
  tabs: AppTabs;
  /** Its context menu as the side bar would open it. */
  menu: MenuList;
}

export interface PaletteState {
  route: ScreenRoute;
  apps: readonly AppRecord[];
  studios: readonly Studio[];
  iconFor(app: AppRecord): string | null;
  tabsOf(app: AppRecord): AppTabs;
  shown: ShownApp | null;
  exports: readonly ExportItem[];
  /** The shortcut modifier's label: "Ctrl" or "⌘". */
  modifier: string;
}

export interface PaletteActions {
  go(route: ScreenRoute): void;
  stepApp(delta: 1 | -1): void;
  readStores(): void;
  importApps(): void;
  checkConfigs(): void;
  toggleDensity(): void;
  toggleTheme(): void;
  openWelcome(): void;
  saveExport(item: ExportItem): void;
}

function app_commands(state: PaletteState, actions: PaletteActions): PaletteCommand[] {
  const group = page_text("palette.gApps");
  const studio_names = new Map(state.studios.map((studio) => [studio.id, studio.name]));
  const by_name = (a: AppRecord, b: AppRecord) => a.name.localeCompare(b.name, page_locale());
  return state.apps
    .filter((app) => !app.ignored)
    .sort(by_name)
    .map((app) => {
      const folder = app.project?.path.split(/[\\/]/).filter(Boolean).pop();
      const keywords = [app.ios?.app.bundleId, app.android?.app.id, folder].filter(Boolean).join(" ");
      return {
        id: `app-${app.key}`,
        group,
        title: app.name,
        app: { name: app.name, icon: state.iconFor(app) },
        hint: (app.studio !== null ? studio_names.get(app.studio) : undefined) ?? page_text("palette.openApp"),
        ...(keywords && { keywords }),
        run: () => actions.go(app_route(state.route, app.key, state.tabsOf(app))),
      };
    });
}

function go_commands(state: PaletteState, actions: PaletteActions): PaletteCommand[] {
  const group = page_text("palette.gGo");
  const places = PLACES.map(
    ({ screen, route }, index): PaletteCommand => ({
      id: `go-${screen}`,
      group,
      title: place_name(screen),
      icon: PLACE_ICONS[screen],
      hint: `${state.modifier} ${index + 1}`,
      run: () => actions.go(route),
    }),
  );
  const studios = state.studios.map(
    (studio): PaletteCommand => ({
      id: `studio-${studio.id}`,
      group,
      title: studio.name,
      icon: "building",
      hint: page_text("palette.studio"),
      keywords: "studio",
      run: () => actions.go({ screen: "accounts", section: studio.id }),
    }),
  );
  return [
    { id: "go-next-app", group, title: page_text("palette.nextApp"), icon: "arrowRight", hint: "Alt ↓", keywords: "next app down j", run: () => actions.stepApp(1) },
    { id: "go-prev-app", group, title: page_text("palette.prevApp"), icon: "arrowLeft", hint: "Alt ↑", keywords: "previous app up k", run: () => actions.stepApp(-1) },
    ...places,
    ...studios,
  ];
}

function tab_commands({ app, tabs }: ShownApp, actions: PaletteActions): PaletteCommand[] {
  const group = page_text("palette.gTabs");
  return available_sections(tabs.hasFolder, tabs.games).flatMap((section, index) => {
    const section_title = `${app.name} · ${page_text(`sec.${section.id}`)}`;
    const own_tabs = section_tabs(section.id, tabs.hasFolder, tabs.games);
    const entry: PaletteCommand = {
      id: `sec-${section.id}`,
      group,
      title: section_title,
      icon: section.icon,
      hint: String(index + 1),
      keywords: own_tabs.map((tab) => page_text(`tab.${tab}`)).join(" "),
      run: () => actions.go(section_route(app.key, tabs, section.id)),
    };
    if (own_tabs.length < 2) return [entry];
    return [
      entry,
      ...own_tabs.map(
        (tab): PaletteCommand => ({
          id: `tab-${tab}`,
          group,
          title: `${section_title} · ${page_text(`tab.${tab}`)}`,
          icon: TAB_ICONS[tab],
          run: () => actions.go({ screen: "app", appId: app.key, tab }),
        }),
      ),
    ];
  });
}

function export_commands(state: PaletteState, actions: PaletteActions): PaletteCommand[] {
  const group = page_text("palette.gExport");
  return state.exports.map((item) => ({
    id: `export-${item.id}`,
    group,
    title: page_text("palette.export", { what: item.label }),
    icon: item.icon,
    hint: item.disabled === false ? `.${item.kind}` : item.disabled,
    keywords: `export save download ${item.kind}`,
    run: () => actions.saveExport(item),
  }));
}

function action_commands(shown: ShownApp | null, actions: PaletteActions): PaletteCommand[] {
  const group = page_text("palette.gActions");
  const folder_app = shown?.app.project ? shown.app : null;
  const open_tab = (app: AppRecord, tab: "prices" | "art") => () => actions.go({ screen: "app", appId: app.key, tab });
  const commands: (PaletteCommand | null)[] = [
    folder_app && {
      id: "act-prices",
      group,
      title: page_text("palette.prices", { name: folder_app.name }),
      icon: "coins",
      keywords: "prices csv sheet",
      run: open_tab(folder_app, "prices"),
    },
    folder_app && {
      id: "act-art",
      group,
      title: page_text("palette.art", { name: folder_app.name }),
      icon: "grid",
      keywords: "screenshots gallery renders",
      run: open_tab(folder_app, "art"),
    },
    {
      id: "act-fastlane",
      group,
      title: page_text("folders.fastlane"),
      icon: "download",
      keywords: "fastlane import deliver supply migrate",
      run: () => actions.go({ screen: "apps" }),
    },
    { id: "act-live", group, title: page_text("action.readStores"), icon: "refresh", keywords: "refresh sync", run: () => actions.readStores() },
    { id: "act-import", group, title: page_text("action.importApps"), icon: "download", keywords: "import sync accounts", run: () => actions.importApps() },
    { id: "act-check", group, title: page_text("action.checkConfigs"), icon: "shield", run: () => actions.checkConfigs() },
    { id: "act-add", group, title: page_text("action.addFolder"), icon: "folderPlus", run: () => actions.go({ screen: "apps" }) },
    { id: "act-account", group, title: page_text("action.addAccount"), icon: "key", run: () => actions.go({ screen: "accounts" }) },
    {
      id: "act-density",
      group,
      title: page_text("action.toggleDensity"),
      icon: "grid",
      keywords: "dense compact table density rows",
      run: () => actions.toggleDensity(),
    },
    { id: "act-theme", group, title: page_text("action.toggleTheme"), icon: "moon", keywords: "dark light", run: () => actions.toggleTheme() },
    {
      id: "act-welcome",
      group,
      title: page_text("action.welcome"),
      icon: "sparkle",
      keywords: "onboarding start guide",
      run: () => actions.openWelcome(),
    },
  ];
  return commands.filter((command): command is PaletteCommand => command !== null);
}

/** The whole list, in the order the palette shows it while nothing is typed. */
export function palette_commands(state: PaletteState, actions: PaletteActions): PaletteCommand[] {
  const { shown } = state;
  return [
    ...app_commands(state, actions),
    ...go_commands(state, actions),
    ...(shown ? tab_commands(shown, actions) : []),
    ...(shown ? app_menu_commands(shown.menu, shown.app.name) : []),
    ...export_commands(state, actions),
    ...action_commands(shown, actions),
  ];
}
