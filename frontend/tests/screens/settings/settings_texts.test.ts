// The pure parts of the settings screen that decide what it shows: search, update texts, pairing rows.
import { afterEach, describe, expect, it } from "vitest";
import type { UpdateInfo } from "../../../src/host/host_records";
import { MAX_CANDIDATES, pair_with, pairing_rows, pairing_table } from "../../../src/screens/settings/pairing_rows";
import { matching_sections } from "../../../src/screens/settings/settings_search";
import { download_done, is_dev_build, update_answer_text } from "../../../src/screens/settings/update_texts";
import { set_page_language } from "../../../src/texts/page_text";
import { android_app, app_list, APPLE, folder, ios_app, overrides, PLAY } from "../../support/app_list_inputs";

afterEach(() => set_page_language("en"));

describe("matching_sections", () => {
  const sections = [
    { id: "refresh", text: "Store reads Read everything automatically" },
    { id: "notifications", text: "Notifications Rejected Quiet hours No notifications in this window" },
    { id: "cache", text: "Offline cache Keep saved reads 1 year" },
  ];
  it.each([
    { search: "", ids: ["refresh", "notifications", "cache"] },
    { search: "quiet hours", ids: ["notifications"] },
    { search: "  HOURS   quiet ", ids: ["notifications"] },
    { search: "reads", ids: ["refresh", "cache"] },
    { search: "reads quiet", ids: [] },
    { search: "zebra", ids: [] },
  ])("'$search' leaves $ids", ({ search, ids }) => {
    expect(matching_sections(sections, search)).toEqual(ids);
  });
});

describe("update texts", () => {
  it.each([
    { received: 0, total: 1000, done: "0%" },
    { received: 999, total: 1000, done: "99%" },
    { received: 1000, total: 1000, done: "100%" },
    { received: 2_500_000, total: null, done: "2.5 MB" },
    { received: 2_500_000, total: 0, done: "2.5 MB" },
  ])("$received of $total is $done", ({ received, total, done }) => {
    expect(download_done(received, total)).toBe(done);
  });

  it.each([
    ["1.4.0-dev.12", true],
    ["1.4.0", false],
    ["1.4.0-beta.2", false],
    ["1.4.0-dev", false],
  ])("%s is a dev build: %s", (version, dev) => {
    expect(is_dev_build(version)).toBe(dev);
  });

  const answer = (more: Partial<UpdateInfo>): UpdateInfo => ({ current: "1.2.0", channel: "stable", available: null, notes: null, date: null, ...more });
  it.each([
    [answer({}), "ferroquill 1.2.0 is the newest version on the Stable channel."],
    [answer({ channel: "dev" }), "ferroquill 1.2.0 is the newest version on the Dev (every change) channel."],
    [answer({ channel: "beta" }), "ferroquill 1.2.0 is the newest version on the Beta channel."],
    [answer({ available: "1.3.0", notes: "Faster reads." }), "ferroquill 1.3.0 is available."],
  ])("answer %# reads %s", (info, text) => {
    expect(update_answer_text(info)).toBe(text);
  });
});

describe("pairing rows", () => {
  const ios = (index: number) => ios_app(String(index), `com.one.ios${index}`, `iOS ${String(index).padStart(2, "0")}`);
  const android = (index: number) => android_app(`org.two.app${index}`, `Android ${String(index).padStart(2, "0")}`);

  it("lists store apps without a folder and not ignored, pairs first", () => {
    const records = app_list({
      folders: [folder("f1", { apple: APPLE })],
      apps: {
        [APPLE]: [ios_app("1", "com.acme.solo", "Solo"), ios_app("2", "com.acme.pair", "Pair"), ios_app("3", "com.acme.hidden", "Hidden")],
        [PLAY]: [android_app("com.acme.pair", "Pair")],
      },
      overrides: overrides({ ignored: [`app:ios:${APPLE}:3`] }),
    });
    expect(pairing_rows(records).map((record) => [record.name, record.pairing])).toEqual([
      ["Pair", "id"],
      ["Solo", "single"],
    ]);
  });

  it(`offers at most ${MAX_CANDIDATES} candidates`, () => {
    const records = app_list({ apps: { [APPLE]: [ios(0)], [PLAY]: Array.from({ length: 40 }, (_, index) => android(index)) } });
    const { rows, candidates_of } = pairing_table(records);
    const single = rows.find((row) => row.app.name === "iOS 00");
    if (!single) throw new Error("no single iOS app");
    expect(single.offers).toBe(true);
    expect(candidates_of(single.app)).toHaveLength(MAX_CANDIDATES);
  });

  it.each(["ios", "android"] as const)("pairs from the %s side with the iOS key first", (from) => {
    const records = app_list({ apps: { [APPLE]: [ios(1)], [PLAY]: [android(2)] } });
    const [app, candidate] = from === "ios" ? [records[0], records[1]] : [records[1], records[0]];
    if (!app || !candidate) throw new Error("two single apps expected");
    expect(pair_with(overrides(), app, candidate).pairs).toEqual([{ ios: `ios:${APPLE}:1`, android: `android:${PLAY}:org.two.app2` }]);
  });
});
