import { describe, expect, it } from "vitest";
import type { Studio } from "../../../src/host/host_records";
import type { ExportItem } from "../../../src/exports/export_item";
import type { AppRecord } from "../../../src/lib/app_record";
import { SEPARATOR, type MenuList } from "../../../src/menus/menu_entry";
import { app_menu_commands } from "../../../src/screens/palette/app_menu_commands";
import type { PaletteCommand } from "../../../src/screens/palette/palette_command";
import { palette_commands, type PaletteActions, type PaletteState } from "../../../src/screens/palette/palette_commands";
import { palette_results } from "../../../src/screens/palette/palette_results";
import type { ScreenRoute } from "../../../src/shell/route";
import { android_app, APPLE, app_list, folder, ios_app, PLAY } from "../../support/app_list_inputs";

// A folder app of a studio, a store-only pair whose studio was deleted, and an ignored App Store app.
const RECORDS = app_list({
  folders: [folder("run", { apple: APPLE, play: PLAY })],
  summaries: { run: { apple: { appId: "1500000001", bundleId: "com.acme.run" }, play: { packageName: "com.acme.run" } } },
  apps: {
    [APPLE]: [ios_app("1500000001", "com.acme.run"), ios_app("1500000002", "com.acme.star", "Star"), ios_app("1500000003", "com.acme.solo", "Solo")],
    [PLAY]: [android_app("com.acme.run"), android_app("com.acme.star", "Star")],
  },
});
const record = (name: string): AppRecord => {
  const found = RECORDS.find((app) => app.name === name);
  if (!found) throw new Error(`no app ${name}`);
  return found;
};
const RUN = { ...record("Folder run"), studio: "acme" };
const STAR = { ...record("Star"), studio: "gone" };
const SOLO = { ...record("Solo"), ignored: true };
const STUDIOS: Studio[] = [{ id: "acme", name: "Acme Games", color: "indigo", logo: null, created: "" }];
const CSV_EXPORT: ExportItem = {
  id: "portfolio-csv",
  label: "Portfolio (CSV)",
  icon: "download",
  kind: "csv",
  file: "portfolio",
  personal: false,
  disabled: false,
  build: () => "",
};

type Done = string | ScreenRoute | { step: number } | { save: string };

function recorder(): { actions: PaletteActions; done: Done[] } {
  const done: Done[] = [];
  const note = (what: string) => () => void done.push(what);
  return {
    done,
    actions: {
      go: (route) => void done.push(route),
      stepApp: (delta) => void done.push({ step: delta }),
      readStores: note("readStores"),
      importApps: note("importApps"),
      checkConfigs: note("checkConfigs"),
      toggleDensity: note("toggleDensity"),
      toggleTheme: note("toggleTheme"),
      openWelcome: note("openWelcome"),
      saveExport: (item) => void done.push({ save: item.id }),
    },
  };
}

const tabs_of = (app: AppRecord) => ({ hasFolder: app.project !== null, games: false });

function state(more: Partial<PaletteState> = {}): PaletteState {
  return {
    route: { screen: "portfolio" },
    apps: [SOLO, STAR, RUN],
    studios: STUDIOS,
    iconFor: (app) => (app === STAR ? "data:image/png;base64,AA" : null),
    tabsOf: tabs_of,
    shown: null,
    exports: [],
    modifier: "Ctrl",
    ...more,
  };
}

const showing = (app: AppRecord, menu: MenuList = []): Partial<PaletteState> => ({
  route: { screen: "app", appId: app.key, tab: "growth" },
  shown: { app, tabs: tabs_of(app), menu },
});

const outline = (commands: readonly PaletteCommand[]) => commands.map((command) => [command.id, command.title, command.hint ?? null]);
const group_of = (commands: readonly PaletteCommand[], group: string) => commands.filter((command) => command.group === group);

describe("the palette's commands", () => {
  it("offers the apps, the places, the studios and the global actions while no app is shown", () => {
    const commands = palette_commands(state(), recorder().actions);
    expect([...new Set(commands.map((command) => command.group))]).toEqual(["Apps", "Go to", "Actions"]);
    expect(outline(commands)).toEqual([
      ["app-run", "Folder run", "Acme Games"],
      [`app-${STAR.key}`, "Star", "Open"],
      ["go-next-app", "Next app", "Alt ↓"],
      ["go-prev-app", "Previous app", "Alt ↑"],
      ["go-portfolio", "Portfolio", "Ctrl 1"],
      ["go-apps", "App folders", "Ctrl 2"],
      ["go-accounts", "Studios & accounts", "Ctrl 3"],
      ["go-ignored", "Ignored", "Ctrl 4"],
      ["go-dependencies", "Dependencies", "Ctrl 5"],
      ["go-settings", "Settings", "Ctrl 6"],
      ["studio-acme", "Acme Games", "Studio"],
      ["act-fastlane", "Import from fastlane", null],
      ["act-live", "Read the stores", null],
      ["act-import", "Import apps", null],
      ["act-check", "Check configs", null],
      ["act-add", "Add app folder", null],
      ["act-account", "Add a store account", null],
      ["act-density", "Compact / comfortable tables", null],
      ["act-theme", "Switch light / dark", null],
      ["act-welcome", "Open the welcome guide", null],
    ]);
  });

  it("finds an app by its store ids and its folder's name, and shows it with its icon", () => {
    const [run, star] = palette_commands(state(), recorder().actions);
    expect(run?.keywords).toBe("com.acme.run com.acme.run run");
    expect(run?.app).toEqual({ name: "Folder run", icon: null });
    expect(star?.app).toEqual({ name: "Star", icon: "data:image/png;base64,AA" });
    expect(star?.keywords).toBe("com.acme.star com.acme.star");
  });

  it("adds the sections and tabs of a folder app, a single-tab section without its tab", () => {
    const tabs = group_of(palette_commands(state(showing(RUN)), recorder().actions), "App tabs");
    expect(outline(tabs)).toEqual([
      ["sec-release", "Folder run · Release", "1"],
      ["tab-releases", "Folder run · Release · Releases", null],
      ["tab-testflight", "Folder run · Release · TestFlight", null],
      ["sec-store", "Folder run · Store page", "2"],
      ["tab-listings", "Folder run · Store page · Listings", null],
      ["tab-art", "Folder run · Store page · Store art", null],
      ["tab-appinfo", "Folder run · Store page · App info", null],
      ["sec-revenue", "Folder run · Revenue", "3"],
      ["tab-catalog", "Folder run · Revenue · Catalog", null],
      ["tab-prices", "Folder run · Revenue · Prices", null],
      ["sec-players", "Folder run · Players", "4"],
      ["sec-health", "Folder run · Health", "5"],
      ["tab-health", "Folder run · Health · Health", null],
      ["tab-growth", "Folder run · Health · Growth", null],
      ["tab-checks", "Folder run · Health · Checks", null],
      ["tab-tools", "Folder run · Health · More tools", null],
    ]);
    expect(tabs[0]?.keywords).toBe("Releases TestFlight");
  });

  it.each<[string, AppRecord, string[]]>([
    ["a folder app gets its prices and store art actions", RUN, ["act-prices", "act-art"]],
    ["a store-only app has neither", STAR, []],
  ])("%s", (_case, app, expected) => {
    const actions = group_of(palette_commands(state(showing(app)), recorder().actions), "Actions");
    expect(actions.map((command) => command.id).filter((id) => id === "act-prices" || id === "act-art")).toEqual(expected);
  });

  it("gives a store-only app only the sections and tabs it has", () => {
    const tabs = group_of(palette_commands(state(showing(STAR)), recorder().actions), "App tabs");
    expect(tabs.map((command) => command.id)).toEqual([
      "sec-release",
      "tab-releases",
      "tab-testflight",
      "sec-store",
      "tab-listings",
      "tab-art",
      "sec-players",
      "sec-health",
      "tab-health",
      "tab-growth",
    ]);
  });

  it("offers the shown screen's exports with the reason one cannot be saved", () => {
    const exports = [CSV_EXPORT, { ...CSV_EXPORT, id: "report", label: "Readiness report", kind: "md" as const, disabled: "Nothing read yet" }];
    const found = group_of(palette_commands(state({ exports }), recorder().actions), "Export");
    expect(outline(found)).toEqual([
      ["export-portfolio-csv", "Export: Portfolio (CSV)", ".csv"],
      ["export-report", "Export: Readiness report", "Nothing read yet"],
    ]);
    expect(found[1]?.keywords).toBe("export save download md");
  });

  it.each<[string, string, Partial<PaletteState>, Done]>([
    ["an app from the portfolio opens its releases", "app-run", {}, { screen: "app", appId: "run", tab: "releases" }],
    ["an app keeps the shown tab when it has it", "app-run", showing(STAR), { screen: "app", appId: "run", tab: "growth" }],
    ["the next app", "go-next-app", {}, { step: 1 }],
    ["the previous app", "go-prev-app", {}, { step: -1 }],
    ["a workspace screen", "go-dependencies", {}, { screen: "dependencies" }],
    ["a studio", "studio-acme", {}, { screen: "accounts", section: "acme" }],
    ["a section at its first tab", "sec-health", showing(RUN), { screen: "app", appId: "run", tab: "health" }],
    ["a tab", "tab-prices", showing(RUN), { screen: "app", appId: "run", tab: "prices" }],
    ["the prices action", "act-prices", showing(RUN), { screen: "app", appId: "run", tab: "prices" }],
    ["the store art action", "act-art", showing(RUN), { screen: "app", appId: "run", tab: "art" }],
    ["importing from fastlane", "act-fastlane", {}, { screen: "apps" }],
    ["adding a folder", "act-add", {}, { screen: "apps" }],
    ["adding an account", "act-account", {}, { screen: "accounts" }],
    ["reading the stores", "act-live", {}, "readStores"],
    ["importing apps", "act-import", {}, "importApps"],
    ["checking configs", "act-check", {}, "checkConfigs"],
    ["the density", "act-density", {}, "toggleDensity"],
    ["the theme", "act-theme", {}, "toggleTheme"],
    ["the welcome guide", "act-welcome", {}, "openWelcome"],
    ["an export", "export-portfolio-csv", { exports: [CSV_EXPORT] }, { save: "portfolio-csv" }],
  ])("runs %s", (_case, id, more, expected) => {
    const { actions, done } = recorder();
    palette_commands(state(more), actions)
      .find((command) => command.id === id)
      ?.run();
    expect(done).toEqual([expected]);
  });

  it('puts "Settings" far ahead of the actions that also hold "set"', () => {
    const results = palette_results(palette_commands(state(), recorder().actions), "set");
    const ids = results.map((result) => result.command.id);
    expect(ids[0]).toBe("go-settings");
    for (const later of ["act-account", "act-live", "act-welcome"]) expect(ids).toContain(later);
    expect(ids).not.toContain("act-check");
  });
});

describe("the shown app's context menu as commands", () => {
  const ran: string[] = [];
  const act = (what: string) => () => void ran.push(what);
  const MENU: MenuList = [
    { label: "Open", icon: "arrowRight", onSelect: act("open") },
    { label: "Open tab", submenu: [{ label: "Release", onSelect: act("release") }] },
    SEPARATOR,
    { label: "Copy", icon: "copy", submenu: [{ label: "Name", onSelect: act("name") }, { label: "Bundle id", shortcut: "com.acme.run", onSelect: act("bundle") }] },
    { label: "Open in console", submenu: [{ label: "Deeper", submenu: [{ label: "Page", onSelect: act("page") }] }] },
    false,
    { label: "Read again from the stores", icon: "refresh", disabled: "Ignored apps are not read", onSelect: act("read") },
    { label: "Nothing to do" },
    { label: "Show ignored apps", checked: false, onSelect: act("flag") },
  ];

  it("flattens submenus into titles, skipping the open items, disabled ones and those without an action", () => {
    const commands = app_menu_commands(MENU, "Star");
    expect(commands.map((command) => [command.id, command.title, command.icon ?? null, command.hint ?? null])).toEqual([
      ["appcmd-Copy-0-Name", "Copy · Name", null, null],
      ["appcmd-Copy-1-Bundle id", "Copy · Bundle id", null, "com.acme.run"],
      ["appcmd-Open in console · Deeper-0-Page", "Open in console · Deeper · Page", null, null],
      ["appcmd--7-Show ignored apps", "Show ignored apps", null, null],
    ]);
    expect(commands.every((command) => command.group === "This app: Star" && command.keywords === "Star")).toBe(true);
    for (const command of commands) command.run();
    expect(ran).toEqual(["name", "bundle", "page", "flag"]);
  });
});
