import { afterEach, describe, expect, it } from "vitest";
import type { Overrides } from "../../src/host/host_records";
import type { AppRecord } from "../../src/lib/app_record";
import { pairing_candidates } from "../../src/lib/pairing_candidates";
import type { StoreAppEntry } from "../../src/lib/store_apps";
import { set_page_language } from "../../src/texts/page_text";
import { account, android_app, app_list, APPLE, folder, ios_app, overrides, PLAY, PLAY_2 } from "../support/app_list_inputs";

afterEach(() => set_page_language("en"));

function list(androids: StoreAppEntry[], more: Partial<Overrides> = {}, studio: string | null = null): AppRecord[] {
  const accounts = [account(APPLE, "apple", "s1"), account(PLAY, "play", studio), account(PLAY_2, "play")];
  return app_list({
    accounts,
    apps: { [APPLE]: [ios_app("1", "com.acme.game.ios", "Star Run")], [PLAY]: androids },
    overrides: overrides(more),
  });
}

const names = (records: readonly AppRecord[]) => records.map((record) => record.name);
const by_name = (records: readonly AppRecord[], name: string) => records.find((record) => record.name === name);

describe("pairing_candidates", () => {
  it("orders by close ids (4), same name (2) and same studio (1), then by name", () => {
    const androids = [
      android_app("com.other.b", "Zebra"),
      android_app("com.acme.game.android", "Something"),
      android_app("com.other.a", "Star run"),
      android_app("com.other.c", "Apple"),
    ];
    // Unpaired so that the automatic passes leave every app single.
    const unpairs = androids.map((android) => ({ ios: `ios:${APPLE}:1`, android: `android:${PLAY}:${android.id}` }));
    const records = list(androids, { unpairs }, "s1");
    const star_run = by_name(records, "Star Run");
    if (!star_run) throw new Error("no Star Run");
    // Something: 4 + 1; Star run: 2 + 1; Apple and Zebra: 1 each, by name.
    expect(names(pairing_candidates(star_run, records))).toEqual(["Something", "Star run", "Apple", "Zebra"]);
  });

  it("compares names in the page's language", () => {
    const androids = [android_app("com.a", "Zil"), android_app("com.b", "Çay"), android_app("com.c", "Cz")];
    const records = list(androids);
    const star_run = by_name(records, "Star Run");
    if (!star_run) throw new Error("no Star Run");
    expect(names(pairing_candidates(star_run, records))).toEqual(["Çay", "Cz", "Zil"]);
    // Turkish sorts Ç as a letter of its own, after every C.
    set_page_language("tr");
    expect(names(pairing_candidates(star_run, records))).toEqual(["Cz", "Çay", "Zil"]);
  });

  it("offers only one-store apps of the other store, without folder, not ignored", () => {
    const androids = [android_app("com.free", "Free"), android_app("com.ignored", "Ignored"), android_app("com.z", "Paired")];
    const records = app_list({
      folders: [folder("f", { play: PLAY })],
      apps: {
        [APPLE]: [ios_app("1", "com.acme.game", "Star Run"), ios_app("2", "com.z", "Paired"), ios_app("3", "com.other", "Other iOS")],
        [PLAY]: androids,
      },
      overrides: overrides({ ignored: [`app:android:${PLAY}:com.ignored`] }),
    });
    const star_run = by_name(records, "Star Run");
    if (!star_run) throw new Error("no Star Run");
    expect(names(pairing_candidates(star_run, records))).toEqual(["Free"]);
  });

  it("offers nothing for a folder or an app with both stores", () => {
    const records = app_list({
      folders: [folder("f", { apple: APPLE })],
      apps: { [APPLE]: [ios_app("1", "com.x", "X")], [PLAY]: [android_app("com.x", "X"), android_app("com.y", "Y")] },
      overrides: overrides({ ignored: [`app:ios:${APPLE}:1`] }),
    });
    const [folder_app, pair] = records;
    if (!folder_app || !pair) throw new Error("missing records");
    expect(pair.ios).toBeNull();
    expect(pairing_candidates(folder_app, records)).toEqual([]);
    expect(pairing_candidates(pair, records)).toEqual([]);
  });
});
