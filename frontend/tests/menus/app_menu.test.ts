import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ToastRecord } from "../../src/data/data_context";
import type { Overrides } from "../../src/host/host_records";
import type { AppRecord } from "../../src/lib/app_record";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import type { AppMenuData } from "../../src/menus/app_actions";
import { app_menu, type AppMenuNavigation, type AppMenuRoute } from "../../src/menus/app_menu";
import { is_item, normalize_menu, type MenuList, type NormalMenu } from "../../src/menus/menu_entry";
import { version_menu_items } from "../../src/menus/version_menu";
import { install_answering_host, type AnsweringHost } from "../support/answering_host";
import { account, android_app, APPLE, app_list, folder, ios_app, overrides, PLAY } from "../support/app_list_inputs";

const copied: string[] = [];
let clipboard_works = true;
vi.mock("../../src/lib/copy_text", () => ({
  copy_text: (text: string) => {
    copied.push(text);
    return Promise.resolve(clipboard_works);
  },
}));

// One app of each kind: a game with its folder and both stores, a store-only pair, an App Store app alone.
const RUN = { ios: ios_app("1500000001", "com.acme.run", "Acme Run"), android: android_app("com.acme.run", "Acme Run") };
const STAR = { ios: ios_app("1500000002", "com.acme.star", "Star"), android: android_app("com.acme.star", "Star") };
const SOLO = ios_app("1500000003", "com.acme.solo", "Solo");
const STAR_IOS = `ios:${APPLE}:1500000002`;
const STAR_ANDROID = `android:${PLAY}:com.acme.star`;

function apps_with(saved: Overrides = overrides(), missing = false): Record<"run" | "star" | "solo", AppRecord> {
  const run_folder = { ...folder("run", { apple: APPLE, play: PLAY }), missing };
  const records = app_list({
    folders: [run_folder],
    overrides: saved,
    summaries: { run: { apple: { appId: "1500000001", bundleId: "com.acme.run" }, play: { packageName: "com.acme.run" } } },
    apps: { [APPLE]: [RUN.ios, STAR.ios, SOLO], [PLAY]: [RUN.android, STAR.android] },
  });
  const by_name = (name: string) => {
    const found = records.find((record) => record.name === name || record.project?.id === name);
    if (!found) throw new Error(`no app ${name}`);
    return found;
  };
  return { run: by_name("run"), star: by_name("Star"), solo: by_name("Solo") };
}

interface World {
  data: AppMenuData;
  nav: AppMenuNavigation;
  gone: AppMenuRoute[];
  toasts: ToastRecord[];
  invalidated: string[];
  /** The overrides after each saved change. */
  saved: Overrides[];
  flag: boolean[];
}

function world(start: Overrides, route: AppMenuNavigation["route"] = { screen: "portfolio" }, status: PortfolioApp = {}): World {
  const w: World = { gone: [], toasts: [], invalidated: [], saved: [], flag: [] } as unknown as World;
  let current = start;
  w.data = {
    accounts: [account(APPLE, "apple"), { ...account(PLAY, "play"), developerId: "7000000000000000001" }],
    statusFor: () => status,
    invalidate: (target) => void w.invalidated.push(target),
    toast: (record) => (w.toasts.push(record), "t"),
    updateOverrides: (change) => {
      current = change(current);
      w.saved.push(current);
      return Promise.resolve(true);
    },
  };
  w.nav = { route, go: (to) => void w.gone.push(to) };
  return w;
}

type Outline = (string | [string, Outline])[];

/** What a person reads in the menu: labels with their shortcut, state and marks, submenus nested. */
function outline(menu: NormalMenu): Outline {
  return menu.map((entry) => {
    if (!is_item(entry)) return "—";
    let text = entry.label;
    if (entry.shortcut) text += ` [${entry.shortcut}]`;
    if (entry.checked !== undefined) text += entry.checked ? " ☑" : " ☐";
    if (entry.danger) text += " !";
    if (typeof entry.disabled === "string") text += ` (off: ${entry.disabled})`;
    return entry.submenu ? [text, outline(entry.submenu)] : text;
  });
}

function find(menu: MenuList, path: string[]) {
  let list = normalize_menu(menu);
  for (const [n, label] of path.entries()) {
    const entry = list.find((item) => is_item(item) && item.label === label);
    if (!is_item(entry)) throw new Error(`no item ${path.slice(0, n + 1).join(" > ")}`);
    if (n === path.length - 1) return entry;
    list = entry.submenu ?? [];
  }
  throw new Error("empty path");
}

const choose = (menu: MenuList, ...path: string[]) => find(menu, path).onSelect?.();

let host: AnsweringHost;
beforeEach(() => {
  host = install_answering_host();
  copied.length = 0;
  clipboard_works = true;
});
afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

const FOLDER_TABS: Outline = [
  ["Release [1]", ["Releases", "TestFlight"]],
  ["Store page [2]", ["Listings", "Store art", "App info"]],
  ["Revenue [3]", ["Catalog", "Prices"]],
  "Players [4]",
  ["Health [5]", ["Health", "Growth", "Checks", "More tools"]],
];

describe("the app menu of each kind of app", () => {
  it.each<[string, (apps: ReturnType<typeof apps_with>) => AppRecord, Overrides, Outline]>([
    [
      "a folder app with both stores",
      (apps) => apps.run,
      overrides(),
      [
        "Open",
        ["Open tab", FOLDER_TABS],
        "—",
        ["Open in console", ["App Store Connect", "Google Play Console"]],
        "Open folder",
        ["Copy", ["Name", "Bundle id [com.acme.run]", "Package name [com.acme.run]", "App Store Connect app id", "Copy path"]],
        "—",
        "Read again from the stores",
        "—",
        ["Ignore", ["Ignore !", "—", "Ignore App Store", "Ignore Google Play"]],
        "Show ignored apps ☐",
      ],
    ],
    [
      "a folder app with its Google Play side ignored",
      (apps) => apps.run,
      overrides({ ignored: ["project:run:android"] }),
      [
        "Open",
        ["Open tab", FOLDER_TABS],
        "—",
        ["Open in console", ["App Store Connect"]],
        "Open folder",
        ["Copy", ["Name", "Bundle id [com.acme.run]", "App Store Connect app id", "Copy path"]],
        "—",
        "Read again from the stores",
        "—",
        ["Ignore", ["Ignore !", "—", "Ignore App Store", "Stop ignoring Google Play"]],
        "Show ignored apps ☐",
      ],
    ],
    [
      "a store-only pair",
      (apps) => apps.star,
      overrides(),
      [
        "Open",
        ["Open tab", [["Release [1]", ["Releases", "TestFlight"]], ["Store page [2]", ["Listings", "Store art"]], "Players [3]", ["Health [4]", ["Health", "Growth"]]]],
        "—",
        ["Open in console", ["App Store Connect", "Google Play Console"]],
        ["Copy", ["Name", "Bundle id [com.acme.star]", "Package name [com.acme.star]", "App Store Connect app id"]],
        "—",
        "Read again from the stores",
        "—",
        ["Ignore", ["Ignore !", "—", "Ignore App Store", "Ignore Google Play"]],
        "Unpair",
        "Show ignored apps ☐",
      ],
    ],
    [
      "an App Store app alone",
      (apps) => apps.solo,
      overrides(),
      [
        "Open",
        ["Open tab", [["Release [1]", ["Releases", "TestFlight"]], ["Store page [2]", ["Listings", "Store art"]], "Players [3]", ["Health [4]", ["Health", "Growth"]]]],
        "—",
        ["Open in console", ["App Store Connect"]],
        ["Copy", ["Name", "Bundle id [com.acme.solo]", "App Store Connect app id"]],
        "—",
        "Read again from the stores",
        "—",
        ["Ignore", ["Ignore !"]],
        "Show ignored apps ☐",
      ],
    ],
    [
      "a wholly ignored pair",
      (apps) => apps.star,
      overrides({ ignored: [`app:${STAR_IOS}`, `app:${STAR_ANDROID}`] }),
      [
        "Open",
        ["Open tab", [["Release [1]", ["Releases", "TestFlight"]], ["Store page [2]", ["Listings", "Store art"]], "Players [3]", ["Health [4]", ["Health", "Growth"]]]],
        "—",
        ["Open in console", ["App Store Connect", "Google Play Console"]],
        ["Copy", ["Name", "Bundle id [com.acme.star]", "Package name [com.acme.star]", "App Store Connect app id"]],
        "—",
        "Read again from the stores (off: Ignored apps are not read)",
        "—",
        "Stop ignoring",
        "Unpair",
        "Show ignored apps ☑",
      ],
    ],
  ])("%s", (_kind, pick, saved, expected) => {
    const app = pick(apps_with(saved));
    const w = world(saved);
    expect(outline(normalize_menu(app_menu(app, w.data, w.nav, { showIgnored: app.ignored, setShowIgnored: () => {} })))).toEqual(
      expected,
    );
  });

  it("leaves out the folder of a missing folder, and offers game services to a game", () => {
    const app = apps_with(overrides(), true).run;
    const w = world(overrides(), { screen: "portfolio" }, { summary: { profile: "game" } });
    const menu = normalize_menu(app_menu(app, w.data, w.nav, { showIgnored: false, setShowIgnored: () => {} }));
    expect(outline(menu).filter((entry) => entry === "Open folder")).toEqual([]);
    expect(outline(find(menu, ["Open tab"]).submenu ?? [])[3]).toEqual(["Players [4]", ["Reviews", "Game services"]]);
  });
});

describe("what the app menu's items do", () => {
  const flag = { showIgnored: false, setShowIgnored: () => {} };

  it.each<[string, string[], Overrides, AppMenuRoute[]]>([
    [
      "ignores a folder app whole, from its own screen back to the portfolio",
      ["Ignore", "Ignore"],
      overrides({ ignored: ["account:x", "project:run", "project:run:ios", "project:run:android"] }),
      [{ screen: "portfolio" }],
    ],
    ["ignores one side", ["Ignore", "Ignore App Store"], overrides({ ignored: ["account:x", "project:run:ios"] }), []],
  ])("%s", (_case, path, expected, routes) => {
    const start = overrides({ ignored: ["account:x"] });
    const w = world(start, { screen: "app", appId: "run" });
    choose(app_menu(apps_with(start).run, w.data, w.nav, flag), ...path);
    expect([w.saved, w.gone]).toEqual([[expected], routes]);
  });

  it.each<[string, AppMenuNavigation["route"], AppMenuRoute[]]>([
    ["stays on the portfolio", { screen: "portfolio" }, []],
    ["stays on another app's screen", { screen: "app", appId: "other" }, []],
  ])("ignoring an app from elsewhere %s", (_case, route, routes) => {
    const w = world(overrides(), route);
    choose(app_menu(apps_with().star, w.data, w.nav, flag), "Ignore", "Ignore");
    expect(w.saved).toEqual([overrides({ ignored: [`app:${STAR_IOS}`, `app:${STAR_ANDROID}`] })]);
    expect(w.gone).toEqual(routes);
  });

  it.each<[string, Overrides, string[], Overrides]>([
    [
      "the second ignored side of a folder becomes the whole-folder entry",
      overrides({ ignored: ["project:run:android"] }),
      ["Ignore", "Ignore App Store"],
      overrides({ ignored: ["project:run"] }),
    ],
    [
      "a side of a folder stops being ignored",
      overrides({ ignored: ["project:run:android"] }),
      ["Ignore", "Stop ignoring Google Play"],
      overrides(),
    ],
    [
      "a whole app stops being ignored",
      overrides({ ignored: ["project:run", "account:x"] }),
      ["Stop ignoring"],
      overrides({ ignored: ["account:x"] }),
    ],
  ])("%s", (_case, start, path, expected) => {
    const w = world(start);
    choose(app_menu(apps_with(start).run, w.data, w.nav, flag), ...path);
    expect(w.saved).toEqual([expected]);
  });

  it("ignores one side of a store-only pair by its store app", () => {
    const w = world(overrides());
    choose(app_menu(apps_with().star, w.data, w.nav, flag), "Ignore", "Ignore Google Play");
    expect(w.saved).toEqual([overrides({ ignored: [`app:${STAR_ANDROID}`] })]);
  });

  it("unpairs a store-only pair for good and goes to the portfolio", () => {
    const start = overrides({ pairs: [{ ios: STAR_IOS, android: STAR_ANDROID }] });
    const w = world(start, { screen: "app", appId: "store:x" });
    choose(app_menu(apps_with(start).star, w.data, w.nav, flag), "Unpair");
    expect(w.saved).toEqual([overrides({ unpairs: [{ ios: STAR_IOS, android: STAR_ANDROID }] })]);
    expect(w.gone).toEqual([{ screen: "portfolio" }]);
  });

  it("opens the app, a section's only tab and a tab of a section", () => {
    const w = world(overrides());
    const menu = app_menu(apps_with().star, w.data, w.nav, flag);
    choose(menu, "Open");
    choose(menu, "Open tab", "Players");
    choose(menu, "Open tab", "Health", "Growth");
    const key = apps_with().star.key;
    expect(w.gone).toEqual([
      { screen: "app", appId: key, tab: "releases" },
      { screen: "app", appId: key, tab: "reviews" },
      { screen: "app", appId: key, tab: "growth" },
    ]);
  });

  it("reads the app again with a toast", () => {
    const w = world(overrides());
    const app = apps_with().star;
    choose(app_menu(app, w.data, w.nav, flag), "Read again from the stores");
    expect(w.invalidated).toEqual([app.target]);
    expect(w.toasts).toEqual([{ kind: "info", title: "Reading Star again" }]);
  });

  it("flips the show-ignored flag", () => {
    const set: boolean[] = [];
    const w = world(overrides());
    choose(app_menu(apps_with().star, w.data, w.nav, { showIgnored: true, setShowIgnored: (on) => set.push(on) }), "Show ignored apps");
    expect(set).toEqual([false]);
  });

  it("opens the app's folder, and says so when it cannot", async () => {
    const w = world(overrides());
    const menu = app_menu(apps_with().run, w.data, w.nav, flag);
    choose(menu, "Open folder");
    host.on("project_reveal", () => {
      throw { code: 2, message: "no such folder" };
    });
    choose(menu, "Open folder");
    await vi.waitFor(() => expect(w.toasts).toHaveLength(1));
    expect(host.calls.map(({ name, args }) => [name, args])).toEqual([
      ["project_reveal", { projectId: "run", rel: "", open: false }],
      ["project_reveal", { projectId: "run", rel: "", open: false }],
    ]);
    expect(w.toasts).toEqual([{ kind: "bad", title: "Could not open the folder", detail: "no such folder" }]);
  });

  it("opens each store's console page of the app", async () => {
    const w = world(overrides(), { screen: "portfolio" }, { app: { platforms: { android: { appId: "4971234567890123456" } } } });
    const menu = app_menu(apps_with().run, w.data, w.nav, flag);
    choose(menu, "Open in console", "App Store Connect");
    choose(menu, "Open in console", "Google Play Console");
    await vi.waitFor(() => expect(host.calls).toHaveLength(2));
    expect(host.calls.map(({ args }) => args["url"])).toEqual([
      "https://appstoreconnect.apple.com/apps/1500000001/distribution",
      "https://play.google.com/console/u/0/developers/7000000000000000001/app/4971234567890123456/app-dashboard",
    ]);
  });

  it("copies the ids it shows, with a toast either way", async () => {
    const w = world(overrides());
    const menu = app_menu(apps_with().run, w.data, w.nav, flag);
    for (const label of ["Name", "Bundle id", "Package name", "App Store Connect app id", "Copy path"]) choose(menu, "Copy", label);
    clipboard_works = false;
    choose(menu, "Copy", "Name");
    await vi.waitFor(() => expect(w.toasts).toHaveLength(6));
    expect(copied).toEqual(["Folder run", "com.acme.run", "com.acme.run", "1500000001", "/home/dev/apps/run", "Folder run"]);
    expect(w.toasts.map(({ kind, title }) => `${kind} ${title}`)).toEqual([
      ...Array<string>(5).fill("ok Copied"),
      "bad Could not copy to the clipboard",
    ]);
  });
});

describe("the menu of one store version", () => {
  it.each<[string, "ios" | "android", string | null, string | number | null, Outline]>([
    ["an App Store version", "ios", "2.1.0", "310", ["Copy version [2.1.0]", "Copy build [310]", "—", "Open in App Store Connect"]],
    ["a Google Play version", "android", "2.1.0", 2100, ["Copy version [2.1.0]", "Copy version code [2100]", "—", "Open in Google Play Console"]],
    ["a version without a build", "ios", "2.1.0", "", ["Copy version [2.1.0]", "—", "Open in App Store Connect"]],
    ["a build without a version", "android", null, 0, ["Copy version code [0]", "—", "Open in Google Play Console"]],
  ])("%s", (_case, store, version, build, expected) => {
    const w = world(overrides());
    expect(outline(normalize_menu(version_menu_items(w.data, apps_with().star, store, version, build)))).toEqual(expected);
  });
});
