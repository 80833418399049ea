import { afterEach, describe, expect, it } from "vitest";
import type { Overrides } from "../../src/host/host_records";
import type { AppRecord } from "../../src/lib/app_record";
import { pairing_candidates, pairing_index } from "../../src/lib/pairing_candidates";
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

describe("pairing_index", () => {
  // Apps of two studios on each store; some share an id form or a name with an app of the other
  // store, unpaired so that the automatic passes leave every app single.
  function mixed(count: number): AppRecord[] {
    const accounts = [account(APPLE, "apple", "s1"), account(PLAY, "play", "s1"), account(PLAY_2, "play", "s2")];
    const numbers = Array.from({ length: count }, (_, n) => n);
    const name = (n: number) => `App ${String.fromCharCode(65 + ((n * 7) % 26))}${n}`;
    const close = (n: number) => n % 10 === 0;
    const package_of = (n: number) => (close(n) ? `com.same.app${n}.android` : `org.play.n${n}`);
    const android_key = (n: number) => `android:${n % 2 === 0 ? PLAY : PLAY_2}:${package_of(n)}`;
    const ios_name = (n: number) => (n % 3 === 0 ? name(n + 1) : `iOS ${name(n)}`);
    return app_list({
      accounts,
      apps: {
        [APPLE]: numbers.map((n) => ios_app(String(n), close(n) ? `com.same.app${n}.ios` : `com.ios.only${n}`, ios_name(n))),
        [PLAY]: numbers.filter((n) => n % 2 === 0).map((n) => android_app(package_of(n), name(n))),
        [PLAY_2]: numbers.filter((n) => n % 2 === 1).map((n) => android_app(package_of(n), name(n))),
      },
      overrides: overrides({
        unpairs: [
          ...numbers.filter(close).map((n) => ({ ios: `ios:${APPLE}:${n}`, android: android_key(n) })),
          ...numbers.filter((n) => n % 3 === 0 && n + 1 < count).map((n) => ({ ios: `ios:${APPLE}:${n}`, android: android_key(n + 1) })),
        ],
      }),
    });
  }

  it("gives every app's first candidates as the head of its full list", () => {
    const records = mixed(60);
    const { candidates: candidates_of } = pairing_index(records);
    const singles = records.filter((record) => (record.ios === null) !== (record.android === null));
    expect(singles).toHaveLength(120);
    for (const record of singles) {
      const all = candidates_of(record);
      expect(all).toHaveLength(60);
      for (const limit of [1, 5, 30]) expect(candidates_of(record, limit)).toEqual(all.slice(0, limit));
    }
  });

  it("finds a table's first candidates without weighing every pair of apps", () => {
    // Each read of an app's members counted, however the finder goes about it.
    let reads = 0;
    const records = mixed(300).map((record) => new Proxy(record, { get: (target, member, receiver) => (reads++, Reflect.get(target, member, receiver)) }));
    const index = pairing_index(records);
    for (const record of records) index.candidates(record, 30);
    // Weighing every pair reads some 300 apps for each of the 600.
    expect(reads).toBeLessThan(100 * records.length);
  });
});
