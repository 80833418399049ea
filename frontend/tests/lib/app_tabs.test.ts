import { describe, expect, it } from "vitest";
import { available_sections, available_tabs, section_tabs, type TabId } from "../../src/lib/app_tabs";

const STORE_ONLY: TabId[] = ["releases", "testflight", "listings", "art", "reviews", "health", "growth"];

describe("the tabs an app has", () => {
  it.each<[string, boolean, boolean, number]>([
    ["a folder app that is a game", true, true, 13],
    ["a folder app that is no game", true, false, 12],
    ["a store-only app", false, false, 7],
    // Game services need the folder that sets them up.
    ["a store-only game", false, true, 7],
  ])("%s has %i", (_case, folder, games, count) => {
    expect(available_tabs(folder, games)).toHaveLength(count);
  });

  it("keeps the section order for a game with its folder", () => {
    expect(available_tabs(true, true)).toEqual([
      "releases", "testflight", "listings", "art", "appinfo", "catalog", "prices", "reviews", "games", "health", "growth", "checks", "tools",
    ]);
  });

  it("leaves a store-only app what the stores show, and no section without a tab", () => {
    expect(available_tabs(false, true)).toEqual(STORE_ONLY);
    expect(available_sections(false, false).map((section) => section.id)).toEqual(["release", "store", "players", "health"]);
    expect(section_tabs("store", false, false)).toEqual(["listings", "art"]);
    expect(section_tabs("revenue", false, false)).toEqual([]);
  });

  it.each<[boolean, TabId[]]>([
    [true, ["reviews", "games"]],
    [false, ["reviews"]],
  ])("gives the players of a folder app (game: %s) the tabs %j", (games, tabs) => {
    expect(section_tabs("players", true, games)).toEqual(tabs);
    expect(available_sections(true, games)).toHaveLength(5);
  });
});
