import { describe, expect, it } from "vitest";
import { app_route, section_route, stepped_section, type AppTabs } from "../../src/shell/app_route";
import { breadcrumbs, type CrumbApp } from "../../src/shell/breadcrumbs";
import type { ScreenRoute } from "../../src/shell/route";

const FOLDER_GAME: AppTabs = { hasFolder: true, games: true };
const FOLDER_APP: AppTabs = { hasFolder: true, games: false };
const STORE_ONLY: AppTabs = { hasFolder: false, games: false };
const app_at = (tab: string): ScreenRoute => ({ screen: "app", appId: "a1", tab });

describe("breadcrumbs", () => {
  const app = (tabs: AppTabs): CrumbApp => ({ name: "Star Run", ...tabs });
  const crumbs = (route: ScreenRoute, shown: CrumbApp | null) =>
    breadcrumbs(route, shown).map(({ label, target }) => [label, target && JSON.stringify(target)]);

  it.each<[string, ScreenRoute, CrumbApp | null, [string, string | null][]]>([
    ["the portfolio", { screen: "portfolio" }, null, [["Portfolio", '{"screen":"portfolio"}']]],
    ["a workspace screen", { screen: "settings", section: "updates" }, null, [["Workspace", null], ["Settings", null]]],
    ["a tab of a section with more tabs", app_at("growth"), app(FOLDER_APP), [
      ["Portfolio", '{"screen":"portfolio"}'],
      ["Star Run", '{"screen":"app","appId":"a1","tab":"releases"}'],
      ["Health", '{"screen":"app","appId":"a1","tab":"health"}'],
      ["Growth", null],
    ]],
    // A store-only app's players section holds only the reviews.
    ["the only tab of its section for this app", app_at("reviews"), app(STORE_ONLY), [
      ["Portfolio", '{"screen":"portfolio"}'],
      ["Star Run", '{"screen":"app","appId":"a1","tab":"releases"}'],
      ["Players", '{"screen":"app","appId":"a1","tab":"reviews"}'],
    ]],
    ["the same section of a game, where it holds two tabs", app_at("reviews"), app(FOLDER_GAME), [
      ["Portfolio", '{"screen":"portfolio"}'],
      ["Star Run", '{"screen":"app","appId":"a1","tab":"releases"}'],
      ["Players", '{"screen":"app","appId":"a1","tab":"reviews"}'],
      ["Reviews", null],
    ]],
    ["a tab the app does not have names the releases", app_at("prices"), app(STORE_ONLY), [
      ["Portfolio", '{"screen":"portfolio"}'],
      ["Star Run", '{"screen":"app","appId":"a1","tab":"releases"}'],
      ["Release", '{"screen":"app","appId":"a1","tab":"releases"}'],
      ["Releases", null],
    ]],
    ["an app not known yet", app_at("reviews"), null, [["Portfolio", '{"screen":"portfolio"}']]],
  ])("of %s", (_case, route, shown, expected) => {
    expect(crumbs(route, shown)).toEqual(expected);
  });
});

describe("routes to an app", () => {
  it.each<[string, ScreenRoute, AppTabs, string]>([
    ["a click from the portfolio opens the releases", { screen: "portfolio" }, FOLDER_APP, "releases"],
    ["a click from another app keeps its tab", app_at("growth"), STORE_ONLY, "growth"],
    ["a tab the clicked app lacks gives the releases", app_at("prices"), STORE_ONLY, "releases"],
    ["game services only for a game", app_at("games"), FOLDER_APP, "releases"],
  ])("%s", (_case, current, tabs, tab) => {
    expect(app_route(current, "b2", tabs)).toEqual({ screen: "app", appId: "b2", tab });
  });

  it.each<[string, AppTabs, "release" | "store" | "revenue" | "players" | "health", string]>([
    ["a section opens at its first tab", FOLDER_APP, "store", "listings"],
    ["a section the app has only part of opens at the first tab it has", STORE_ONLY, "health", "health"],
    ["a section the app lacks opens at its first tab", STORE_ONLY, "revenue", "catalog"],
  ])("%s", (_case, tabs, section, tab) => {
    expect(section_route("a1", tabs, section)).toEqual({ screen: "app", appId: "a1", tab });
  });

  it.each<[string, AppTabs, "releases" | "reviews" | "growth", 1 | -1, string]>([
    ["the next section", FOLDER_APP, "releases", 1, "store"],
    ["the previous one wraps from the first to the last", FOLDER_APP, "releases", -1, "health"],
    ["the next one wraps from the last to the first", FOLDER_APP, "growth", 1, "release"],
    // A store-only app has no revenue section: it is stepped over.
    ["sections the app lacks are skipped", STORE_ONLY, "reviews", -1, "store"],
  ])("steps to %s", (_case, tabs, tab, delta, section) => {
    expect(stepped_section(tabs, tab, delta)).toBe(section);
  });
});
