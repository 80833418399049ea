import { describe, expect, it } from "vitest";
import type { Overrides, Store } from "../../src/host/host_records";
import type { AppRecord } from "../../src/lib/app_record";
import { ignore_side, link_to_folder, pair_apps, set_app_studio, set_ignored, unpair_apps } from "../../src/lib/override_edits";
import { android_app, app_list, APPLE, folder, ios_app, outline, overrides, PLAY } from "../support/app_list_inputs";

const IOS = `ios:${APPLE}:1`;
const ANDROID = `android:${PLAY}:com.x`;

describe("pairing and unpairing by hand", () => {
  const before = overrides({
    pairs: [
      { ios: IOS, android: `android:${PLAY}:com.old` },
      { ios: `ios:${APPLE}:2`, android: ANDROID },
      { ios: `ios:${APPLE}:3`, android: `android:${PLAY}:com.z` },
    ],
    unpairs: [
      { ios: IOS, android: ANDROID },
      { ios: IOS, android: `android:${PLAY}:com.y` },
    ],
  });

  it("pairing replaces every earlier pair of either app and lifts the bar on exactly these two", () => {
    const after = pair_apps(before, IOS, ANDROID);
    expect(after.pairs).toEqual([
      { ios: `ios:${APPLE}:3`, android: `android:${PLAY}:com.z` },
      { ios: IOS, android: ANDROID },
    ]);
    expect(after.unpairs).toEqual([{ ios: IOS, android: `android:${PLAY}:com.y` }]);
  });

  it("unpairing drops exactly that pair and bars it once, at the end", () => {
    const paired = pair_apps(before, IOS, ANDROID);
    const after = unpair_apps(paired, IOS, ANDROID);
    expect(after.pairs).toEqual([{ ios: `ios:${APPLE}:3`, android: `android:${PLAY}:com.z` }]);
    expect(unpair_apps(after, IOS, ANDROID).unpairs).toEqual([
      { ios: IOS, android: `android:${PLAY}:com.y` },
      { ios: IOS, android: ANDROID },
    ]);
  });

  it("leaves the given overrides as they were", () => {
    const copy = structuredClone(before);
    unpair_apps(pair_apps(before, IOS, ANDROID), IOS, ANDROID);
    expect(before).toEqual(copy);
  });

  it("an unpaired pair stays apart in the rebuilt list, a re-paired one comes back", () => {
    const apps = { [APPLE]: [ios_app("1", "com.x")], [PLAY]: [android_app("com.x")] };
    const apart = unpair_apps(overrides(), IOS, ANDROID);
    expect(app_list({ apps, overrides: apart }).map((record) => record.pairing)).toEqual(["single", "single"]);
    expect(app_list({ apps, overrides: pair_apps(apart, IOS, ANDROID) }).map((record) => record.pairing)).toEqual(["manual"]);
  });
});

describe("set_ignored", () => {
  it.each<[string, string[], string[], boolean, string[]]>([
    ["adds at the end, once", ["account:a", "app:x"], ["app:y", "app:x", "app:y"], true, ["account:a", "app:x", "app:y"]],
    ["removes and keeps the order", ["app:x", "account:a", "app:y"], ["app:x", "app:z"], false, ["account:a", "app:y"]],
  ])("%s", (_, ignored, keys, on, expected) => {
    expect(set_ignored(overrides({ ignored }), keys, on).ignored).toEqual(expected);
  });
});

describe("ignore_side", () => {
  const both = { apple: { appId: "1", bundleId: "com.x" }, play: { packageName: "com.x" } };
  const apps = { [APPLE]: [ios_app("1", "com.x")], [PLAY]: [android_app("com.x")] };
  const folder_app = (ignored: string[]): AppRecord => {
    const [record] = app_list({ folders: [folder("f")], summaries: { f: both }, apps, overrides: overrides({ ignored }) });
    if (!record) throw new Error("no folder record");
    return record;
  };

  it.each<[string, string[], Store, boolean, string[]]>([
    ["ignores one side of a folder", ["app:other"], "ios", true, ["app:other", "project:f:ios"]],
    ["turns two ignored sides into the whole-folder entry", ["project:f:android", "app:other"], "ios", true, ["app:other", "project:f"]],
    ["splits a whole-folder entry and keeps the other side", ["project:f", "app:other"], "ios", false, ["app:other", "project:f:android"]],
    ["stops ignoring one side of a folder", ["project:f:ios", "app:other"], "ios", false, ["app:other"]],
    ["keeps a wholly ignored folder wholly ignored", ["project:f", "app:other"], "android", true, ["app:other", "project:f"]],
  ])("%s", (_, ignored, side, on, expected) => {
    const record = folder_app(ignored);
    const after = ignore_side(overrides({ ignored }), record, side, on);
    expect(after.ignored).toEqual(expected);
  });

  it("ignores the sides of a store-only pair by their store app keys", () => {
    const [pair] = app_list({ apps });
    if (!pair) throw new Error("no pair");
    const ios_ignored = ignore_side(overrides(), pair, "ios", true);
    expect(ios_ignored.ignored).toEqual([`app:${IOS}`]);
    const both_ignored = ignore_side(ios_ignored, pair, "android", true);
    expect(both_ignored.ignored).toEqual([`app:${IOS}`, `app:${ANDROID}`]);
    expect(app_list({ apps, overrides: both_ignored })[0]?.ignored).toBe(true);
    expect(ignore_side(both_ignored, pair, "ios", false).ignored).toEqual([`app:${ANDROID}`]);
  });

  it("changes nothing for a side a store-only app does not have", () => {
    const [single] = app_list({ apps: { [APPLE]: [ios_app("1", "com.x")] } });
    if (!single) throw new Error("no app");
    const before: Overrides = overrides({ ignored: ["app:other"] });
    expect(ignore_side(before, single, "android", true)).toBe(before);
  });
});

describe("studios of apps and links to folders", () => {
  const apps = { [APPLE]: [ios_app("1", "com.x")], [PLAY]: [android_app("com.x")] };
  const pair = () => app_list({ apps, folders: [folder("f")] }).find((record) => record.project === null) as AppRecord;
  const folder_app = () => app_list({ apps: {}, folders: [folder("f")] })[0] as AppRecord;
  const others = { key: `ios:${APPLE}:9`, studio: "s0" };

  it.each<[string, () => AppRecord, Overrides, string | null, Overrides["appStudio"]]>([
    ["files a folder app under its folder", folder_app, overrides({ appStudio: [others] }), "s1", [others, { key: "project:f", studio: "s1" }]],
    [
      "moves a pair with both its store apps",
      pair,
      overrides({ appStudio: [{ key: IOS, studio: "s0" }, others] }),
      "s1",
      [others, { key: IOS, studio: "s1" }, { key: ANDROID, studio: "s1" }],
    ],
    [
      "takes a pair out of its studio on both store apps",
      pair,
      overrides({ appStudio: [{ key: ANDROID, studio: "s0" }, { key: IOS, studio: "s0" }, others] }),
      null,
      [others],
    ],
  ])("set_app_studio %s", (_case, record, before, studio, expected) => {
    expect(set_app_studio(before, record(), studio).appStudio).toEqual(expected);
  });

  it("a pair moved to a studio shows in it once the list is built again", () => {
    const moved = set_app_studio(overrides(), pair(), "s1");
    expect(app_list({ apps, folders: [folder("f")], overrides: moved }).map((record) => record.studio)).toEqual([null, "s1"]);
  });

  it("link_to_folder ties each store app to the folder in place of its earlier link, and the folder takes them", () => {
    const before = overrides({ links: [{ key: ANDROID, project: "old" }, { key: "ios:x:2", project: "old" }] });
    const linked = link_to_folder(before, pair(), "f");
    expect(linked.links).toEqual([
      { key: "ios:x:2", project: "old" },
      { key: IOS, project: "f" },
      { key: ANDROID, project: "f" },
    ]);
    expect(outline(app_list({ apps, folders: [folder("f")], overrides: linked }))).toEqual([["f", "folder", IOS, ANDROID]]);
  });
});
