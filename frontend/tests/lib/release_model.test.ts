import { afterEach, describe, expect, it } from "vitest";
import {
  current_and_next,
  now_and_next,
  phase_text,
  release_history,
  store_presence,
  version_mismatch,
  type ReleaseEntry,
} from "../../src/lib/release_model";
import { set_page_language } from "../../src/texts/page_text";
import { ios, play } from "../support/release_entries";

afterEach(() => set_page_language("en"));

const versions = (result: ReturnType<typeof current_and_next>) => ({
  current: result.current?.version ?? null,
  next: result.next?.version ?? null,
});

describe("current_and_next", () => {
  it.each<[string, ReleaseEntry[], ReleaseEntry[], { current: string | null; next: string | null }]>([
    ["live 1.0 with a rejected 1.1", [ios("1.0", "live"), ios("1.1", "rejected")], [], { current: "1.0", next: "1.1" }],
    ["nothing on sale: the highest is next", [ios("1.1", "draft")], [play("1.3", "testing"), play("1.2", "review")], {
      current: null,
      next: "1.3",
    }],
    ["2.10 is above 2.9", [ios("2.9", "live")], [play("2.10", "review")], { current: "2.9", next: "2.10" }],
    ["the higher store on sale is current", [ios("1.1", "live")], [play("1.2", "rollout")], { current: "1.2", next: null }],
    ["a halted rollout is still on sale", [], [play("3.0", "halted"), play("2.0", "live")], { current: "3.0", next: null }],
    ["an older draft is not next", [ios("2.0", "live"), ios("1.9", "draft")], [], { current: "2.0", next: null }],
    ["entries without a version take no part", [ios(null, "live"), ios("", "review")], [play("  ", "draft")], {
      current: null,
      next: null,
    }],
    ["no entries at all", [], [], { current: null, next: null }],
  ])("%s", (_, apple, google, expected) => {
    expect(versions(current_and_next(apple, google))).toEqual(expected);
  });

  it("treats 1.2, 1.2.0 and 1.02 as one version, shows the longest and takes each store's furthest phase", () => {
    const apple = [ios("1.02", "review"), ios("1.2", "approved")];
    const google = [play("1.2.0", "testing"), play("1.2", "draft"), play("1.1", "live")];
    const { current, next } = current_and_next(apple, google);
    expect(current).toEqual({ version: "1.1", ios: null, android: google[2] });
    expect(next).toEqual({ version: "1.2.0", ios: apple[1], android: google[0] });
  });
});

describe("now_and_next", () => {
  it.each<[string, ReleaseEntry[], string | null, string | null]>([
    ["live 1.0, rejected 1.1", [ios("1.0", "live"), ios("1.1", "rejected")], "1.0", "1.1"],
    ["the other store does not count", [ios("1.0", "live"), play("2.0", "review")], "1.0", null],
    ["no on-sale release: the highest is next", [ios("1.0", "draft"), ios("1.3", "testing")], null, "1.3"],
    ["released counts as on sale", [ios("1.4", "released"), ios("1.3", "live")], "1.4", null],
    ["a versionless entry is skipped", [ios(null, "live"), ios("0.9", "review")], null, "0.9"],
  ])("%s", (_, entries, now, next) => {
    const result = now_and_next(entries, "ios");
    expect([result.now?.version ?? null, result.next?.version ?? null]).toEqual([now, next]);
  });

  it("of two entries of one version takes the one furthest along", () => {
    const live = ios("2.0.0", "live");
    expect(now_and_next([ios("2.0", "halted"), live], "ios").now).toBe(live);
  });
});

describe("release_history", () => {
  it("groups the spellings of one version, newest first, each store's furthest phase", () => {
    const entries = [
      ios("1.2", "rejected"),
      play("1.10", "review"),
      ios("1.02", "live"),
      play("1.2.0", "live"),
      ios(null, "draft"),
      play("1.9", "other"),
    ];
    expect(release_history(entries)).toEqual([
      { version: "1.10", ios: null, android: entries[1] },
      { version: "1.9", ios: null, android: entries[5] },
      { version: "1.2.0", ios: entries[2], android: entries[3] },
    ]);
  });

  it("puts a phase it does not know after every known one", () => {
    const odd = { ...ios("1.0", "draft"), phase: "paused" } as unknown as ReleaseEntry;
    const draft = ios("1.0", "draft");
    expect(release_history([odd, draft])[0]?.ios).toBe(draft);
  });
});

describe("store_presence", () => {
  const entries = [ios("1.0", "live"), ios("1.1", "review"), play("1.1", "draft")];
  it.each<[string, ReleaseEntry["store"], ReleaseEntry[], boolean, string]>([
    ["a store with a release on sale", "ios", entries, false, "other"],
    ["a store with releases but none on sale", "android", entries, false, "missing"],
    ["a store without releases", "android", [ios("1.0", "live")], false, "none"],
    ["a store without releases whose read failed", "android", [ios("1.0", "live")], true, "unreadable"],
    ["a failed read does not hide releases carried over", "ios", entries, true, "other"],
  ])("%s", (_, store, list, unreadable, kind) => {
    expect(store_presence(store, list, unreadable).kind).toBe(kind);
  });

  it("names the release on sale", () => {
    expect(store_presence("ios", entries, false)).toEqual({ kind: "other", now: entries[0] });
  });
});

describe("version_mismatch", () => {
  it.each<[string, ReleaseEntry[], { ios: string; android: string } | null]>([
    ["different versions on sale", [ios("1.3", "live"), play("1.2", "rollout")], { ios: "1.3", android: "1.2" }],
    ["one version in two spellings", [ios("1.2.0", "live"), play("1.2", "live")], null],
    ["only one store on sale", [ios("1.3", "live"), play("1.4", "review")], null],
  ])("%s", (_, entries, expected) => {
    expect(version_mismatch(entries)).toEqual(expected);
  });
});

describe("phase_text", () => {
  it.each([
    ["live", "Live"],
    ["released", "Couldn't check the store page"],
    ["review", "In review"],
    ["sent", "In review"],
    ["paused", "Other"],
  ])("%s reads %j", (phase, text) => {
    expect(phase_text(phase)).toBe(text);
  });

  it("follows the page language", () => {
    set_page_language("tr");
    expect(phase_text("rejected")).toBe("Reddedildi");
  });
});
