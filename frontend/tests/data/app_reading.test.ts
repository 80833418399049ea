import { describe, expect, it } from "vitest";
import { lane_accounts, lanes_for_method, stores_of_app } from "../../src/data/app_reading";
import { auto_read_plan } from "../../src/data/auto_read_plan";
import { FolderSummaries, PortfolioLookup } from "../../src/data/portfolio_lookup";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import { android_app, app_list, APPLE, folder, ios_app, overrides, PLAY } from "../support/app_list_inputs";

const both = { apple: true, play: true };

describe("stores_of_app", () => {
  const [bare] = app_list({ folders: [folder("f")] });
  const [with_accounts] = app_list({ folders: [folder("f", { apple: APPLE, play: PLAY })] });
  const [ios_ignored] = app_list({ folders: [folder("f", { apple: APPLE, play: PLAY })], overrides: overrides({ ignored: ["project:f:ios"] }) });
  const [store_only] = app_list({ apps: { [APPLE]: [ios_app("1", "com.x")] } });
  const ios_platform: PortfolioApp = { app: { platforms: { ios: { bundleId: "com.x" } } } };

  it.each([
    ["no app", undefined, undefined, { apple: false, play: false }],
    ["a folder without accounts or a portfolio entry", bare, undefined, { apple: false, play: false }],
    ["a folder naming both accounts, not read yet", with_accounts, undefined, both],
    ["a folder whose entry lists only the App Store", with_accounts, ios_platform, { apple: true, play: false }],
    ["a folder without accounts whose entry lists the App Store", bare, ios_platform, { apple: true, play: false }],
    ["a folder with its App Store side ignored", ios_ignored, undefined, { apple: false, play: true }],
    ["a store-only App Store app", store_only, undefined, { apple: true, play: false }],
  ])("%s", (_case, app, entry, stores) => {
    expect(stores_of_app(app, entry)).toEqual(stores);
  });

  it("names the folder's accounts first, else the store apps' accounts, else the default", () => {
    const [paired] = app_list({ apps: { [APPLE]: [ios_app("1", "com.x")], [PLAY]: [android_app("com.x")] } });
    expect(lane_accounts(with_accounts, ["apple", "play"])).toEqual([`apple:${APPLE}`, `play:${PLAY}`]);
    expect(lane_accounts(paired, ["play", "apple"])).toEqual([`apple:${APPLE}`, `play:${PLAY}`]);
    expect(lane_accounts(bare, ["apple", "local"])).toEqual(["apple:default"]);
  });
});

describe("lanes_for_method", () => {
  it.each([
    ["apple.status", both, ["apple"]],
    ["play.status", { apple: true, play: false }, ["play"]],
    ["scan", both, ["local"]],
    ["project.icon", both, ["local"]],
    ["reviews.list", both, ["apple", "play"]],
    ["health", { apple: false, play: true }, ["play"]],
    ["health", { apple: false, play: false }, ["local"]],
  ] as const)("%s with %j runs on %j", (method, stores, lanes) => {
    expect(lanes_for_method(method, stores)).toEqual(lanes);
  });
});

describe("auto_read_plan", () => {
  const methods = (folder: boolean, apple: boolean, play: boolean) => auto_read_plan(folder, apple, play).map(({ method }) => method);

  it.each([
    [true, true, true, ["apple.status", "apple.testflight_status", "play.status", "reviews.list", "health", "scan", "project.listings", "project.editable", "catalog.diff", "prices.current", "validate", "analytics.compare", "aso.audit", "apple.ppo_status"]],
    [true, false, false, ["scan", "project.listings", "project.editable", "analytics.compare", "aso.audit"]],
    [false, false, true, ["play.status", "reviews.list", "health", "listing.live"]],
    [false, true, false, ["apple.status", "apple.testflight_status", "reviews.list", "health", "apple.ppo_status", "listing.live"]],
    [false, false, false, []],
  ])("folder %s, App Store %s, Google Play %s", (has_folder, apple, play, expected) => {
    expect(methods(has_folder, apple, play)).toEqual(expected);
  });

  it("reads the reviews of the last 30 days", () => {
    expect(auto_read_plan(false, true, false).find(({ method }) => method === "reviews.list")?.args).toEqual({ days: 30 });
  });
});

describe("portfolio look-ups", () => {
  const f = folder("f");
  const [folder_app] = app_list({ folders: [f] });
  const [store_app] = app_list({ apps: { [APPLE]: [ios_app("1", "com.x")] } });
  const target = store_app!.target;

  it("finds a folder's entry by its path before one that carries its id", () => {
    const by_id: PortfolioApp = { project: "/elsewhere", app: { id: "f", name: "by id" } };
    const by_path: PortfolioApp = { project: f.path, app: { name: "by path" } };
    expect(new PortfolioLookup({ apps: [by_id, by_path], at: "" }, null).statusOf(f)?.app?.name).toBe("by path");
    expect(new PortfolioLookup({ apps: [by_id], at: "" }, null).statusOf(f)?.app?.name).toBe("by id");
  });

  it("takes the live entry from the answer when it was a live read, else from the live snapshot", () => {
    const config: PortfolioApp = { project: f.path, release: { source: "config" } };
    const live: PortfolioApp = { project: f.path, release: { source: "live", all: [] } };
    const store_live: PortfolioApp = { project: target, release: { source: "live" } };
    const snapshot = { value: { apps: [live, store_live], at: "t" }, at: "t" };
    const lookup = new PortfolioLookup({ apps: [config], at: "" }, snapshot);
    expect(lookup.statusFor(folder_app!)).toBe(config);
    expect(lookup.liveFor(folder_app!)).toBe(live);
    expect(lookup.statusFor(store_app!)).toBe(store_live);
    expect(new PortfolioLookup({ apps: [live], at: "" }, null).liveOf(f)).toBe(live);
  });

  it("remembers a folder's last summary when a later answer leaves it out", () => {
    const summaries = new FolderSummaries();
    summaries.update([f], new PortfolioLookup({ apps: [{ project: f.path, summary: { apple: { bundleId: "com.x" } } }], at: "" }, null));
    summaries.update([f], new PortfolioLookup({ apps: [{ project: f.path }], at: "" }, null));
    expect(summaries.of(f)).toEqual({ apple: { bundleId: "com.x" } });
  });
});
