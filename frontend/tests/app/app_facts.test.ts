import { describe, expect, it } from "vitest";
import { app_facts, hero_sides } from "../../src/app/app_facts";
import type { ProjectView } from "../../src/host/host_records";
import type { AppRecord, ListedStoreApp } from "../../src/lib/app_record";
import type { PortfolioApp } from "../../src/lib/portfolio_app";

const FOLDER: ProjectView = {
  id: "f1",
  path: "/w/star",
  name: "star",
  playAccount: null,
  appleAccount: null,
  added: "",
  missing: false,
  ferroquillPin: null,
};
const IOS: ListedStoreApp = {
  key: "ios:acc:1",
  account: "acc",
  store: "ios",
  app: { store: "ios", id: "1", bundleId: "com.x.star", name: "Star", icon: null },
};

function record(project: ProjectView | null, ios: ListedStoreApp | null = null): AppRecord {
  return {
    key: project?.id ?? "store:x",
    target: project?.id ?? "store:x",
    name: "star",
    project,
    ios,
    android: null,
    studio: null,
    pairing: project ? "folder" : "single",
    ignoreKeys: [],
    ignored: false,
    ignoredStores: [],
    sideKeys: { ios: ios?.key ?? null, android: null },
    storeIcon: null,
  };
}

const STATUS: PortfolioApp = {
  app: { name: " Star Run ", platforms: { ios: { bundleId: "com.x.star" }, android: null } },
  summary: { profile: "game", products: 3, subscriptions: 1 },
};

describe("the hero's store sides", () => {
  it.each<[string, AppRecord, PortfolioApp | undefined, [boolean, boolean], [boolean, boolean]]>([
    // present, off for App Store then Google Play
    ["a folder app the portfolio read", record(FOLDER), STATUS, [true, false], [false, true]],
    // Its config may still name the other store: not called "not set up" before a read.
    ["a folder app not read yet", record(FOLDER), undefined, [false, false], [false, false]],
    ["a one-store app without a folder", record(null, IOS), undefined, [true, false], [false, true]],
  ])("%s", (_case, app, status, ios, android) => {
    const [apple, play] = hero_sides(app, status, [{ store: "ios", phase: "live", version: "2.0" }]);
    expect([apple?.present, apple?.off]).toEqual(ios);
    expect([play?.present, play?.off]).toEqual(android);
    expect(apple?.now?.version).toBe("2.0");
    expect(play?.now).toBeNull();
  });
});

describe("the facts of an app", () => {
  it("takes a folder app's name and profile from its portfolio entry", () => {
    const facts = app_facts(record(FOLDER), STATUS, undefined, null);
    expect(facts).toMatchObject({ name: "Star Run", profile: "game", games: true, products: 3, subscriptions: 1, releases: [] });
  });

  it("keeps a store-only app's own name and gives it no profile", () => {
    expect(app_facts(record(null, IOS), STATUS, undefined, null)).toMatchObject({ name: "star", profile: null, hasFolder: false });
  });
});
