import { describe, expect, it } from "vitest";
import type { AccountKind } from "../../src/host/host_records";
import { store_app_list, store_apps_by_account, type StoreAppEntry } from "../../src/lib/store_apps";
import { account, APPLE, PLAY } from "../support/app_list_inputs";

describe("store_app_list", () => {
  it.each<[string, unknown, AccountKind | null, StoreAppEntry[]]>([
    [
      "keeps the members the app list reads and drops the rest",
      { apps: [{ store: "ios", id: "1", bundleId: "com.x", name: " Game ", platform: ["IOS"], icon: "https://i/1.png", sku: "X" }] },
      "apple",
      [{ store: "ios", id: "1", bundleId: "com.x", name: "Game", icon: "https://i/1.png" }],
    ],
    [
      "defaults what is missing or of another type",
      { apps: [{ id: "com.x", bundleId: 7, name: null, icon: "" }, { store: "ios", id: "2", icon: 5 }] },
      "play",
      [
        { store: "android", id: "com.x", bundleId: "com.x", name: "", icon: null },
        { store: "ios", id: "2", bundleId: "", name: "", icon: null },
      ],
    ],
    [
      "drops apps without an id or a store, and later copies of an id",
      { apps: [null, "x", [], { id: "" }, { store: "web", id: "3" }, { store: "ios", id: "1", name: "A" }, { store: "ios", id: "1", name: "B" }] },
      null,
      [{ store: "ios", id: "1", bundleId: "", name: "A", icon: null }],
    ],
    ["reads nothing from a value without an app list", { apps: { id: "1" } }, "apple", []],
    ["reads nothing from a value that is not an object", "apps", "apple", []],
  ])("%s", (_, value, kind, expected) => {
    expect(store_app_list(value, kind)).toEqual(expected);
  });
});

describe("store_apps_by_account", () => {
  it("keeps one list per account with a stored read, in the account's store", () => {
    const answer = [
      { account: APPLE, entry: { value: { apps: [{ id: "1", name: "Game" }] }, at: "2026-12-01T10:00:00Z" } },
      { account: PLAY, entry: null },
      { account: 5, entry: { value: { apps: [{ id: "com.y" }] } } },
      { account: APPLE, entry: { value: { apps: [{ id: "2" }] } } },
      { account: "c000000000000003", entry: { value: { apps: [{ store: "android", id: "com.z" }, { id: "4" }] } } },
      "junk",
    ];
    const by_account = store_apps_by_account(answer, [account(APPLE, "apple"), account(PLAY, "play")]);
    expect(Object.fromEntries(by_account)).toEqual({
      [APPLE]: [{ store: "ios", id: "1", bundleId: "", name: "Game", icon: null }],
      // An account the page does not know: only apps that say their store.
      c000000000000003: [{ store: "android", id: "com.z", bundleId: "com.z", name: "", icon: null }],
    });
  });

  it("reads nothing from an answer that is not a list", () => {
    expect(store_apps_by_account({ account: APPLE }, [account(APPLE, "apple")]).size).toBe(0);
  });
});
