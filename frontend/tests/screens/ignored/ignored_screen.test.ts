import { describe, expect, it } from "vitest";
import type { Overrides } from "../../../src/host/host_records";
import type { AppRecord } from "../../../src/lib/app_record";
import { ignored_accounts, ignored_apps, shown_sides } from "../../../src/screens/ignored/ignored_lists";
import { app_restores, restore_account, restore_all, restore_app } from "../../../src/screens/ignored/restore_edits";
import { account, android_app, APPLE, app_list, DEFAULT_ACCOUNTS, folder, ios_app, overrides, PLAY, PLAY_2 } from "../../support/app_list_inputs";

// A folder with both stores and a store-only pair (paired by their equal ids).
const IOS_KEY = `ios:${APPLE}:900`;
const ANDROID_KEY = `android:${PLAY}:com.pair`;

function records(ignored: string[]): Record<"folder" | "pair", AppRecord> {
  const list = app_list({
    folders: [folder("run", { apple: APPLE, play: PLAY })],
    overrides: overrides({ ignored }),
    summaries: { run: { apple: { appId: "800", bundleId: "com.run" }, play: { packageName: "com.run" } } },
    apps: { [APPLE]: [ios_app("800", "com.run"), ios_app("900", "com.pair", "Pair")], [PLAY]: [android_app("com.run"), android_app("com.pair", "Pair")] },
  });
  const [run, pair] = list;
  if (!run || !pair || list.length !== 2) throw new Error("the list is not a folder and a pair");
  return { folder: run, pair };
}

describe("restoring an ignored app", () => {
  it.each<[string, string[], "folder" | "pair", string[], string[], string[]]>([
    // case, ignored, app, its buttons, ids still shown, ignored after the first button
    ["a folder with only its iOS side ignored", ["account:x", "project:run:ios"], "folder", ["side ios"], ["android com.run"], ["account:x"]],
    [
      "a folder with its Android side ignored, beside other entries",
      ["project:run:android", `app:${IOS_KEY}`],
      "folder",
      ["side android"],
      ["ios com.run"],
      [`app:${IOS_KEY}`],
    ],
    ["a wholly ignored folder", ["project:run"], "folder", ["app"], ["ios com.run", "android com.run"], []],
    [
      "a folder ignored by both side entries",
      ["project:run:ios", "project:run:android", "account:x"],
      "folder",
      ["app"],
      ["ios com.run", "android com.run"],
      ["account:x"],
    ],
    ["a wholly ignored store-only pair", [`app:${IOS_KEY}`, `app:${ANDROID_KEY}`], "pair", ["app"], ["ios com.pair", "android com.pair"], []],
    ["a pair with its Play side ignored", [`app:${ANDROID_KEY}`], "pair", ["side android"], ["ios com.pair"], []],
  ])("%s", (_case, ignored, which, buttons, sides, after) => {
    const app = records(ignored)[which];
    const restores = app_restores(app);
    expect(restores.map((restore) => (restore.kind === "app" ? "app" : `side ${restore.store}`))).toEqual(buttons);
    expect(shown_sides(app, undefined).map(({ store, id }) => `${store} ${id}`)).toEqual(sides);
    const [first] = restores;
    if (!first) throw new Error("no restore");
    const restored = restore_app(overrides({ ignored }), app, first);
    expect(restored.ignored).toEqual(after);
    const rebuilt = records(restored.ignored)[which];
    expect([rebuilt.ignored, rebuilt.ignoredStores]).toEqual([false, []]);
  });

  it("takes a folder's ids from its portfolio read when no imported store app shows them", () => {
    const [app] = app_list({ folders: [folder("solo", { apple: APPLE })], overrides: overrides({ ignored: ["project:solo"] }) });
    if (!app) throw new Error("no app");
    const entry = { app: { platforms: { ios: { bundleId: "com.solo" } } } };
    expect(shown_sides(app, entry)).toEqual([{ store: "ios", id: "com.solo" }]);
  });
});

describe("restoring accounts and everything", () => {
  const saved: Overrides = overrides({ ignored: ["account:b1", "project:run:ios", `app:${IOS_KEY}`, "account:b2"], pairs: [{ ios: IOS_KEY, android: ANDROID_KEY }] });

  it("an account loses only its own entry", () => {
    expect(restore_account(saved, "b1").ignored).toEqual(["project:run:ios", `app:${IOS_KEY}`, "account:b2"]);
  });

  it("Restore all empties the ignore list, accounts and partial ignores too, and keeps the rest", () => {
    expect(restore_all(saved)).toEqual({ ...saved, ignored: [] });
  });
});

describe("what the screen lists", () => {
  it("the ignored apps, wholly or on one side, by name in the page's locale", () => {
    const list = app_list({
      folders: ["c", "a", "b"].map((id) => ({ ...folder(id, { apple: APPLE, play: PLAY }), name: id === "a" ? "Ärmel" : `Z${id}` })),
      overrides: overrides({ ignored: ["project:c", "project:a:ios"] }),
    });
    expect(ignored_apps(list, "en-US").map(({ name }) => name)).toEqual(["Ärmel", "Zc"]);
  });

  it("the accounts with an ignore entry of their own", () => {
    const accounts = [...DEFAULT_ACCOUNTS, account(PLAY_2, "play")];
    expect(ignored_accounts(accounts, [`account:${PLAY_2}`, `app:android:${PLAY}:x`, "account:gone"]).map(({ id }) => id)).toEqual([PLAY_2]);
  });
});
