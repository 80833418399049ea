import { describe, expect, it } from "vitest";
import type { Account, Overrides, ProjectView } from "../../src/host/host_records";
import type { PortfolioSummary } from "../../src/lib/portfolio_app";
import type { StoreAppEntry } from "../../src/lib/store_apps";
import {
  account,
  android_app,
  app_list,
  APPLE,
  APPLE_2,
  folder,
  ios_app,
  outline,
  overrides,
  PLAY,
  PLAY_2,
} from "../support/app_list_inputs";

const ik = (id: string, acct = APPLE) => `ios:${acct}:${id}`;
const ak = (packageName: string, acct = PLAY) => `android:${acct}:${packageName}`;
const APPLE_3 = "a000000000000003";
const pair_target = (ios_id: string, bundle: string, packageName: string, ios_acct = APPLE, play_acct = PLAY) =>
  `store:ios:${ios_acct}:${ios_id}:${bundle};android:${play_acct}:${packageName}`;

describe("app folders take the store apps their summary names", () => {
  it.each<[string, PortfolioSummary, string | null]>([
    ["by the App Store app id before the bundle id", { apple: { appId: "1", bundleId: "com.x.game" } }, ik("1")],
    ["by the bundle id when no app has the id", { apple: { appId: "9", bundleId: "com.x.game" } }, ik("2")],
    ["by the bundle id when the summary has no app id", { apple: { appId: null, bundleId: "com.x.game" } }, ik("2")],
  ])("%s", (_, summary, taken) => {
    const apps = { [APPLE]: [ios_app("1", "com.x.other"), ios_app("2", "com.x.game")] };
    const [record] = app_list({ folders: [folder("f")], summaries: { f: summary }, apps });
    expect(record?.ios?.key ?? null).toBe(taken);
  });

  it("neither takes nor hides an app by an id the summary leaves empty", () => {
    const apps = { [APPLE]: [ios_app("3", "")], [PLAY]: [android_app("com.x.game")] };
    const summaries = { f: { apple: { appId: "", bundleId: "" }, play: { packageName: "" } } };
    expect(outline(app_list({ folders: [folder("f")], summaries, apps }))).toEqual([
      ["f", "folder", null, null],
      [`store:ios:${APPLE}:3:`, "single", ik("3"), null],
      [`store:android:${PLAY}:com.x.game`, "single", null, ak("com.x.game")],
    ]);
  });

  it("takes the Play app by its package name", () => {
    const apps = { [PLAY]: [android_app("com.x.other"), android_app("com.x.game")] };
    const records = app_list({ folders: [folder("f")], summaries: { f: { play: { packageName: "com.x.game" } } }, apps });
    expect(outline(records)).toEqual([
      ["f", "folder", null, ak("com.x.game")],
      [`store:android:${PLAY}:com.x.other`, "single", null, ak("com.x.other")],
    ]);
  });

  it("prefers its own account's copy and hides the copies other accounts see", () => {
    const accounts = [account(APPLE, "apple"), account(APPLE_2, "apple"), account(PLAY, "play"), account(PLAY_2, "play")];
    const apps = {
      [APPLE]: [ios_app("1", "com.x.game")],
      [APPLE_2]: [ios_app("1", "com.x.game")],
      [PLAY]: [android_app("com.x.game")],
      [PLAY_2]: [android_app("com.x.game")],
    };
    const summary = { apple: { appId: "1", bundleId: "com.x.game" }, play: { packageName: "com.x.game" } };
    const records = app_list({ folders: [folder("f", { apple: APPLE_2 })], accounts, summaries: { f: summary }, apps });
    expect(outline(records)).toEqual([["f", "folder", ik("1", APPLE_2), ak("com.x.game")]]);
  });

  it("hides an app another account sees under a folder's bundle id, even with another app id", () => {
    const accounts = [account(APPLE, "apple"), account(APPLE_2, "apple")];
    const apps = { [APPLE]: [ios_app("1", "com.x.game")], [APPLE_2]: [ios_app("7", "com.x.game"), ios_app("8", "com.x.else")] };
    const records = app_list({ folders: [folder("f")], accounts, summaries: { f: { apple: { appId: "1", bundleId: "com.x.game" } } }, apps });
    expect(outline(records)).toEqual([
      ["f", "folder", ik("1"), null],
      [`store:ios:${APPLE_2}:8:com.x.else`, "single", ik("8", APPLE_2), null],
    ]);
  });
});

describe("links of store apps to folders", () => {
  const apps = { [APPLE]: [ios_app("1", "com.x.game")], [PLAY]: [android_app("com.x.game")] };
  const by_summary: PortfolioSummary = { apple: { appId: "1", bundleId: "com.x.game" } };

  it.each<[string, Overrides["links"], Record<string, PortfolioSummary>, [string | null, string | null][]]>([
    ["take a store app for a folder that names no ids", [{ key: ik("1"), project: "g" }, { key: ak("com.x.game"), project: "g" }], {}, [
      [null, null],
      [ik("1"), ak("com.x.game")],
    ]],
    ["keep a linked app from another folder's summary", [{ key: ik("1"), project: "g" }], { f: by_summary }, [
      [null, null],
      [ik("1"), null],
    ]],
    ["skip an app another folder took before", [{ key: ik("1"), project: "f" }, { key: ik("1"), project: "g" }], { g: by_summary }, [
      [ik("1"), null],
      [null, null],
    ]],
    ["skip a missing app and leave the summary to match", [{ key: ik("404"), project: "f" }], { f: by_summary }, [
      [ik("1"), null],
      [null, null],
    ]],
  ])("%s", (_, links, summaries, sides) => {
    const records = app_list({ folders: [folder("f"), folder("g")], overrides: overrides({ links }), summaries, apps });
    expect(records.slice(0, 2).map((record) => [record.ios?.key ?? null, record.android?.key ?? null])).toEqual(sides);
  });

  it("takes the first linked app of each store, the folder's own account first", () => {
    const accounts = [account(APPLE, "apple"), account(APPLE_2, "apple"), account(PLAY, "play")];
    const two = { [APPLE]: [ios_app("1", "com.x.game")], [APPLE_2]: [ios_app("2", "com.x.game")], [PLAY]: [android_app("com.x.game")] };
    const links = [ik("1"), ik("2", APPLE_2), ak("com.x.game")].map((key) => ({ key, project: "f" }));
    const records = app_list({ folders: [folder("f", { apple: APPLE_2 })], accounts, overrides: overrides({ links }), apps: two });
    expect(outline(records)).toEqual([
      ["f", "folder", ik("2", APPLE_2), ak("com.x.game")],
      [`store:ios:${APPLE}:1:com.x.game`, "single", ik("1"), null],
    ]);
  });

  it.each<[string, string | null]>([
    ["without an account of its own, the first link of each store", null],
    ["with an account of neither linked app, the first link of each store", APPLE_2],
  ])("takes, %s, in link order rather than account order", (_, own) => {
    const accounts = [account(APPLE, "apple"), account(APPLE_2, "apple"), account(APPLE_3, "apple"), account(PLAY, "play")];
    const apps = { [APPLE]: [ios_app("1", "com.x.one")], [APPLE_3]: [ios_app("3", "com.x.three")], [PLAY]: [android_app("com.x.a"), android_app("com.x.b")] };
    // Linked later apps first: the accounts' and the lists' order is the other way round.
    const links = [ik("3", APPLE_3), ak("com.x.b"), ik("1"), ak("com.x.a")].map((key) => ({ key, project: "f" }));
    const records = app_list({ folders: [folder("f", own ? { apple: own } : {})], accounts, overrides: overrides({ links }), apps });
    expect(outline(records)[0]).toEqual(["f", "folder", ik("3", APPLE_3), ak("com.x.b")]);
  });
});

describe("automatic pairing of store apps without a folder", () => {
  it.each<[string, StoreAppEntry, StoreAppEntry, string | null]>([
    ["same bundle id and package name", ios_app("1", "com.acme.game", "Game"), android_app("com.acme.game", "Other"), "id"],
    ["close ids", ios_app("1", "com.acme.game.ios", "A"), android_app("com.acme.game.android", "B"), "close"],
    ["close ids, letter case and separators aside", ios_app("1", "com.Studio.Game-iOS", "A"), android_app("com_studio_game", "B"), "close"],
    ["same name", ios_app("1", "com.a.one", "Star Run!"), android_app("com.b.two", "star run"), "name"],
    ["nothing alike", ios_app("1", "com.a.one", "Alpha"), android_app("com.b.two", "Beta"), null],
    ["names without a letter or digit", ios_app("1", "com.a.one", "!!!"), android_app("com.b.two", "???"), null],
  ])("pairs by %s", (_, ios, android, pairing) => {
    const records = app_list({ apps: { [APPLE]: [ios], [PLAY]: [android] } });
    expect(records.map((record) => record.pairing)).toEqual(pairing ? [pairing] : ["single", "single"]);
  });

  it("runs each pass over every app before the next, looser one", () => {
    const apps = { [APPLE]: [ios_app("1", "com.x.game.ios"), ios_app("2", "com.x.game")], [PLAY]: [android_app("com.x.game")] };
    expect(outline(app_list({ apps }))).toEqual([
      [pair_target("2", "com.x.game", "com.x.game"), "id", ik("2"), ak("com.x.game")],
      [`store:ios:${APPLE}:1:com.x.game.ios`, "single", ik("1"), null],
    ]);
  });

  it.each<[string, string | null, string | null]>([
    ["of the iOS app's studio", "s1", "s1"],
    ["without a studio, like the iOS app", null, null],
  ])("prefers the Android app of an account %s", (_, ios_studio, matching_studio) => {
    const accounts = [account(APPLE, "apple", ios_studio), account(PLAY, "play", "other"), account(PLAY_2, "play", matching_studio)];
    const apps = { [APPLE]: [ios_app("1", "com.x.game")], [PLAY]: [android_app("com.x.game")], [PLAY_2]: [android_app("com.x.game")] };
    expect(outline(app_list({ accounts, apps })).map(([, pairing, , android]) => [pairing, android])).toEqual([
      ["id", ak("com.x.game", PLAY_2)],
      ["single", ak("com.x.game")],
    ]);
  });

  it("bars exactly the unpaired two; each still pairs with another app", () => {
    const accounts = [account(APPLE, "apple"), account(PLAY, "play"), account(PLAY_2, "play")];
    const apps = { [APPLE]: [ios_app("1", "com.x.game")], [PLAY]: [android_app("com.x.game")], [PLAY_2]: [android_app("com.x.game")] };
    const unpairs = [{ ios: ik("1"), android: ak("com.x.game") }];
    expect(outline(app_list({ accounts, apps, overrides: overrides({ unpairs }) }))).toEqual([
      [pair_target("1", "com.x.game", "com.x.game", APPLE, PLAY_2), "id", ik("1"), ak("com.x.game", PLAY_2)],
      [`store:android:${PLAY}:com.x.game`, "single", null, ak("com.x.game")],
    ]);
  });

  it("leaves an unpaired pair as two single apps when nothing else matches", () => {
    const apps = { [APPLE]: [ios_app("1", "com.x.game")], [PLAY]: [android_app("com.x.game")] };
    const unpairs = [{ ios: ik("1"), android: ak("com.x.game") }];
    expect(app_list({ apps, overrides: overrides({ unpairs }) }).map((record) => record.pairing)).toEqual(["single", "single"]);
  });
});

describe("pairs made by hand", () => {
  const apps = {
    [APPLE]: [ios_app("1", "com.x.game", "Game"), ios_app("2", "com.y.app", "Notes")],
    [PLAY]: [android_app("com.x.game", "Game"), android_app("com.z.other", "Other")],
  };

  it("come before the automatic pairs and take their apps first", () => {
    const pairs = [{ ios: ik("1"), android: ak("com.z.other") }];
    expect(outline(app_list({ apps, overrides: overrides({ pairs }) }))).toEqual([
      [pair_target("1", "com.x.game", "com.z.other"), "manual", ik("1"), ak("com.z.other")],
      [`store:ios:${APPLE}:2:com.y.app`, "single", ik("2"), null],
      [`store:android:${PLAY}:com.x.game`, "single", null, ak("com.x.game")],
    ]);
  });

  it.each<[string, Overrides["pairs"]]>([
    ["an app a folder took", [{ ios: ik("1"), android: ak("com.z.other") }]],
    ["an app that is not listed", [{ ios: ik("404"), android: ak("com.z.other") }]],
    ["the stores the wrong way round", [{ ios: ak("com.z.other"), android: ik("2") }]],
  ])("are skipped when they name %s", (_, pairs) => {
    const folders = [folder("f")];
    const summaries = { f: { apple: { appId: "1", bundleId: "com.x.game" } } };
    const records = app_list({ folders, summaries, apps, overrides: overrides({ pairs }) });
    expect(records.some((record) => record.pairing === "manual")).toBe(false);
  });
});

describe("ignore rules", () => {
  const apps = { [APPLE]: [ios_app("1", "com.x.game", "Game", "ios.png")], [PLAY]: [android_app("com.x.game", "Game", "play.png")] };
  const paired = pair_target("1", "com.x.game", "com.x.game");

  it("leaves out the store apps of an ignored account", () => {
    const records = app_list({ apps, overrides: overrides({ ignored: [`account:${PLAY}`] }) });
    expect(outline(records)).toEqual([[`store:ios:${APPLE}:1:com.x.game`, "single", ik("1"), null]]);
  });

  it.each<[string, string[], boolean, string[], [string | null, string | null], string | null]>([
    ["nothing ignored", [], false, [], [ik("1"), ak("com.x.game")], "ios.png"],
    ["the iOS side", [`app:${ik("1")}`], false, ["ios"], [null, ak("com.x.game")], "ios.png"],
    ["the Android side", [`app:${ak("com.x.game")}`], false, ["android"], [ik("1"), null], "ios.png"],
    ["both sides: the whole app", [`app:${ak("com.x.game")}`, `app:${ik("1")}`], true, [], [ik("1"), ak("com.x.game")], "ios.png"],
  ])("a pair with %s ignored", (_, ignored, whole, stores, sides, icon) => {
    const [record, ...rest] = app_list({ apps, overrides: overrides({ ignored }) });
    expect(rest).toEqual([]);
    expect(record).toMatchObject({ key: paired, target: paired, name: "Game", ignored: whole, ignoredStores: stores, storeIcon: icon });
    expect([record?.ios?.key ?? null, record?.android?.key ?? null]).toEqual(sides);
    expect(record?.ignoreKeys).toEqual([`app:${ik("1")}`, `app:${ak("com.x.game")}`]);
  });

  const both: PortfolioSummary = { apple: { appId: "1", bundleId: "com.x.game" }, play: { packageName: "com.x.game" } };
  it.each<[string, ProjectView, PortfolioSummary | undefined, string[], boolean, string[]]>([
    ["its whole-folder entry", folder("f"), both, ["project:f"], true, []],
    ["both side entries", folder("f"), both, ["project:f:ios", "project:f:android"], true, []],
    ["the side entry of its one side", folder("f", { apple: APPLE }), undefined, ["project:f:ios"], true, []],
    ["one of two side entries", folder("f"), both, ["project:f:ios"], false, ["ios"]],
    ["the side entry of a side it does not have", folder("f", { apple: APPLE }), undefined, ["project:f:android"], false, []],
    ["side entries while it has no side at all", folder("f"), undefined, ["project:f:ios", "project:f:android"], false, []],
    ["only its whole-folder entry, with no side at all", folder("f"), undefined, ["project:f"], true, []],
  ])("a folder with %s ignored", (_, project, summary, ignored, whole, stores) => {
    const records = app_list({ folders: [project], summaries: summary ? { f: summary } : {}, apps, overrides: overrides({ ignored }) });
    expect(records[0]).toMatchObject({ ignored: whole, ignoredStores: stores });
    expect(records[0]?.ignoreKeys).toEqual(["project:f", "project:f:ios", "project:f:android"]);
    expect(records[0]?.sideKeys).toEqual({ ios: "project:f:ios", android: "project:f:android" });
  });

  it("keeps the store app of an ignored folder side out of the list", () => {
    const records = app_list({ folders: [folder("f")], summaries: { f: both }, apps, overrides: overrides({ ignored: ["project:f:ios"] }) });
    expect(outline(records)).toEqual([["f", "folder", null, ak("com.x.game")]]);
  });
});

describe("studios of apps", () => {
  const accounts: Account[] = [account(APPLE, "apple", "apple-studio"), account(PLAY, "play", "play-studio"), account(APPLE_2, "apple")];
  const apps = { [APPLE]: [ios_app("1", "com.x.game")], [PLAY]: [android_app("com.x.game")], [APPLE_2]: [ios_app("2", "com.y")] };
  const both: PortfolioSummary = { apple: { appId: "1" }, play: { packageName: "com.x.game" } };

  it.each<[string, ProjectView, PortfolioSummary, Overrides["appStudio"], string | null]>([
    ["the user's choice first", folder("f", { apple: APPLE }), both, [{ key: "project:f", studio: "mine" }], "mine"],
    ["then the App Store account's", folder("f", { apple: APPLE, play: PLAY }), both, [], "apple-studio"],
    ["then the Play account's", folder("f", { apple: APPLE_2, play: PLAY }), both, [], "play-studio"],
    ["then the iOS app's account's", folder("f"), both, [], "apple-studio"],
    ["then the Android app's account's", folder("f"), { play: { packageName: "com.x.game" } }, [], "play-studio"],
    ["else none", folder("f"), { apple: { appId: "2" } }, [], null],
  ])("of a folder: %s", (_, project, summary, appStudio, studio) => {
    const [record] = app_list({ folders: [project], accounts, summaries: { f: summary }, apps, overrides: overrides({ appStudio }) });
    expect(record?.studio).toBe(studio);
  });

  it.each<[string, Overrides["appStudio"], string | null]>([
    ["the user's choice for the iOS app first", [{ key: ak("com.x.game"), studio: "b" }, { key: ik("1"), studio: "a" }], "a"],
    ["then for the Android app", [{ key: ak("com.x.game"), studio: "b" }, { key: ik("1"), studio: "" }], "b"],
    ["then the iOS app's account's", [], "apple-studio"],
  ])("of a pair: %s", (_, appStudio, studio) => {
    const [pair] = app_list({ accounts, apps, overrides: overrides({ appStudio }) });
    expect(pair?.pairing).toBe("id");
    expect(pair?.studio).toBe(studio);
  });

  it("of a single app without a studio anywhere: none", () => {
    const records = app_list({ accounts, apps });
    expect(records.find((record) => record.ios?.key === ik("2", APPLE_2))?.studio).toBeNull();
  });
});

describe("store-only apps", () => {
  it.each<[string, Record<string, StoreAppEntry[]>, string, string, string | null]>([
    ["a pair", { [APPLE]: [ios_app("1", "com.x", "Game")], [PLAY]: [android_app("com.x", "Game for Android", "p.png")] }, pair_target("1", "com.x", "com.x"), "Game", "p.png"],
    ["an iOS app alone", { [APPLE]: [ios_app("1", "com.x", "", "i.png")] }, `store:ios:${APPLE}:1:com.x`, "?", "i.png"],
    ["an Android app alone", { [PLAY]: [android_app("com.x", "Game")] }, `store:android:${PLAY}:com.x`, "Game", null],
  ])("%s: target, name and icon", (_, apps, target, name, icon) => {
    const [record, ...rest] = app_list({ apps });
    expect(rest).toEqual([]);
    expect(record).toMatchObject({ key: target, target, name, project: null, storeIcon: icon });
  });

  it("come after the folders: pairs in the order made, then singles in list order", () => {
    const apps = {
      [APPLE]: [ios_app("1", "com.single"), ios_app("2", "com.b.ios"), ios_app("3", "com.a")],
      [PLAY]: [android_app("com.b.android"), android_app("com.a"), android_app("com.alone")],
    };
    const records = app_list({ folders: [folder("f")], apps });
    expect(records.map((record) => [record.key.slice(0, 12), record.pairing, record.ios?.app.id ?? record.android?.app.id])).toEqual([
      ["f", "folder", undefined],
      ["store:ios:a0", "id", "3"],
      ["store:ios:a0", "close", "2"],
      ["store:ios:a0", "single", "1"],
      ["store:androi", "single", "com.alone"],
    ]);
  });
});
