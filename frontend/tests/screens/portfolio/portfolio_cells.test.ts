// The rules behind every cell of the portfolio's table and every line of its cards, one table of
// cases per rule.
import { afterEach, describe, expect, it } from "vitest";
import type { Account, Studio } from "../../../src/host/host_records";
import type { PortfolioApp } from "../../../src/lib/portfolio_app";
import type { HealthRow } from "../../../src/lib/store_data/health";
import { catalog_cell } from "../../../src/screens/portfolio/catalog_cell";
import { config_badge, config_cell } from "../../../src/screens/portfolio/config_badge";
import { crash_line } from "../../../src/screens/portfolio/crash_line";
import { group_heading } from "../../../src/screens/portfolio/group_heading";
import { live_releases } from "../../../src/lib/live_releases";
import { next_version_cell, next_version_text } from "../../../src/screens/portfolio/next_version";
import type { CachedHealth } from "../../../src/data/saved_health";
import type { PortfolioRow } from "../../../src/screens/portfolio/portfolio_row";
import { shown_name, store_id } from "../../../src/screens/portfolio/row_identity";
import { store_cell } from "../../../src/screens/portfolio/store_cell";
import { no_screenshots_note, store_lines } from "../../../src/screens/portfolio/store_lines";
import { set_page_language } from "../../../src/texts/page_text";
import { account } from "../../support/app_list_inputs";
import { ios, play } from "../../support/release_entries";
import { app_record, BUNDLE, entry, live_entry, PACKAGE, row } from "../../support/portfolio_rows";

const BOTH = { ios: true, android: true };
const IOS = { ios: true };
const NOW = Date.parse("2025-03-14T09:00:00Z");

describe("store_cell", () => {
  const folder_both = app_record("folder");
  const release_of = (cell: ReturnType<typeof store_cell>) =>
    cell.kind === "release" ? { version: cell.release.version, at: cell.progress.at, tone: cell.progress.tone, then: cell.then } : cell;

  it.each<[string, PortfolioRow, "ios" | "android", unknown]>([
    ["waits for a folder app's first entry", row(folder_both), "ios", { kind: "loading" }],
    ["shows a store-only app at once", row(app_record("store", IOS)), "ios", { kind: "note", note: "unknown", text: "Unknown" }],
    // Never read: nothing says the app is not on the store.
    ["shows a missing folder at once, as not read", row(app_record("missing")), "ios", { kind: "note", note: "unknown", text: "Not read" }],
    ["says the app is not on a store its entry does not list", row(folder_both, entry(IOS)), "android", { kind: "note", note: "absent", text: "Not on this store" }],
    ["counts a side the app's store apps have even when the entry is silent", row(app_record("folder", { android: true }), entry({})), "android", { kind: "note", note: "unknown", text: "Unknown" }],
    ["is unknown without a live entry", row(folder_both, entry(BOTH)), "ios", { kind: "note", note: "unknown", text: "Unknown" }],
    ["has no version when the store lists no release", row(folder_both, entry(BOTH), live_entry(BOTH, [play("1.0", "live")])), "ios", { kind: "note", note: "none", text: "No version yet" }],
    [
      "shows the version on sale with the next one after it",
      row(folder_both, entry(BOTH), live_entry(BOTH, [ios("1.0", "live"), ios("1.1", "rejected")])),
      "ios",
      { version: "1.0", at: 4, tone: "ok", then: "next 1.1 · Rejected" },
    ],
    [
      "shows the next release when nothing is on sale, with no next line",
      row(folder_both, entry(BOTH), live_entry(BOTH, [play("2.0", "review")])),
      "android",
      { version: "2.0", at: 2, tone: "warn", then: null },
    ],
    [
      "reads the trains of an older tool that lists no releases",
      row(folder_both, entry(BOTH), entry(BOTH, { release: { source: "live", current: { version: "3.0", ios: ios("3.0", "live"), android: null }, next: null } })),
      "ios",
      { version: "3.0", at: 4, tone: "ok", then: null },
    ],
  ])("%s", (_case, input, store, expected) => {
    expect(release_of(store_cell(input, store))).toEqual(expected);
  });

  it("marks a store whose read failed as unreadable, explained, even with releases carried over", () => {
    const error = 'Google API error -> 403 {"error": {"status": "PERMISSION_DENIED", "message": "The caller does not have permission"}}';
    const live = live_entry(BOTH, [play("1.0", "live")], { storeErrors: { ios: "", android: error } });
    const cell = store_cell(row(folder_both, entry(BOTH), live), "android");
    expect(cell).toMatchObject({ kind: "unreadable", text: "Unreadable" });
    expect(cell.kind === "unreadable" && cell.title).toMatch(/^The service account has no access to Star Run in Play Console/);
    set_page_language("tr");
    const turkish = store_cell(row(folder_both, entry(BOTH), live), "android");
    set_page_language("en");
    expect(turkish.kind === "unreadable" && turkish.title).toMatch(/^Hizmet hesabı Play Console'da şuna erişemiyor: Star Run\./);
    // An empty error text is no error.
    expect(store_cell(row(folder_both, entry(BOTH), live), "ios")).toMatchObject({ kind: "note", note: "none" });
  });
});

describe("next_version_cell", () => {
  it.each<[string, PortfolioApp | undefined, unknown]>([
    ["is unknown without a live entry", undefined, { kind: "note", text: "Unknown" }],
    ["has nothing in flight without a next train", live_entry(BOTH, [ios("1.0", "live")]), { kind: "note", text: "Nothing in flight" }],
    [
      "gives the App Store's phase text and Play's chip text",
      entry(BOTH, { release: { source: "live", next: { version: "2.1.0", ios: ios("2.1.0", "sent"), android: play("2.1", "review", { liveVersion: "2.0" }) } } }),
      {
        kind: "next",
        version: "2.1.0",
        stores: [
          { store: "ios", text: "In review", tone: "warn" },
          { store: "android", text: "Not live yet (live: 2.0): in review or blocked before review", tone: "warn" },
        ],
      },
    ],
    [
      "names only the stores the next version is on",
      entry(BOTH, { release: { source: "live", next: { version: "5", ios: null, android: play("5", "rollout", { fraction: 0.2 }) } } }),
      { kind: "next", version: "5", stores: [{ store: "android", text: "Rollout 20%", tone: "accent" }] },
    ],
  ])("%s", (_case, live, expected) => {
    expect(next_version_cell({ l: live }, NOW)).toEqual(expected);
  });

  it.each([
    [undefined, "–"],
    [entry(BOTH, { release: { next: { version: " 1.2 ", ios: null, android: null } } }), "1.2"],
  ])("gives the card's next version text (%#)", (live, expected) => {
    expect(next_version_text({ l: live })).toBe(expected);
  });
});

describe("crash_line", () => {
  const day = (n: number, rate: number, weighted?: number): HealthRow => ({
    date: `2025-02-${String(n).padStart(2, "0")}`,
    values: { userPerceivedCrashRate: rate, ...(weighted === undefined ? {} : { userPerceivedCrashRate28dUserWeighted: weighted }) },
  });
  const health = (play: unknown): CachedHealth => ({ h: { play } as CachedHealth["h"], at: "2025-03-14T08:00:00Z" });
  const on_play = row(app_record("folder", { android: true }), entry({ android: true }));

  it.each<[string, PortfolioRow, CachedHealth | null, unknown]>([
    ["is iOS only for an app without a Play side, read or not", row(app_record("store", IOS), entry(IOS)), null, { kind: "note", note: "iosOnly", text: "iOS only" }],
    ["is not read without cached health", on_play, null, { kind: "note", note: "notRead", text: "Not read" }],
    ["is not read, not iOS only, for an app no read has placed on a store", row(app_record("missing")), null, { kind: "note", note: "notRead", text: "Not read" }],
    ["is iOS only when the health read has no Play part", on_play, health(null), { kind: "note", note: "iosOnly", text: "iOS only" }],
  ])("%s", (_case, input, cached, expected) => {
    expect(crash_line(input, cached, NOW)).toEqual(expected);
  });

  it("is unreadable with the explained error when Play's part failed", () => {
    const line = crash_line(on_play, health({ error: "quota exceeded for quota metric" }), NOW);
    expect(line).toEqual({
      kind: "unreadable",
      text: "Unreadable",
      title: "The Google API quota is used up for now: try again later (quotas reset per minute and per day).",
    });
  });

  describe("in a Turkish page", () => {
    afterEach(() => set_page_language("en"));

    it("explains the failed read in Turkish, and a text no one explains as the tool sent it", () => {
      const reporting_off =
        'GET https://playdeveloperreporting.googleapis.com/v1beta1/apps -> 403 {"error":{"code":403,"status":"PERMISSION_DENIED",' +
        '"details":[{"reason":"SERVICE_DISABLED","metadata":{"service":"playdeveloperreporting.googleapis.com","consumer":"projects/demo-42"}}]}}';
      const title = (error: string) => {
        const line = crash_line(on_play, health({ error }), NOW);
        return line.kind === "unreadable" ? line.title : null;
      };
      expect(title(reporting_off)).toBe("Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project demo-42.");
      set_page_language("tr");
      expect(title(reporting_off)).toBe("Çökme ve ANR verileri için Google Play Developer Reporting API Google Cloud projesinde açık olmalı: demo-42.");
      expect(title("socket hang up\nat line 2")).toBe("socket hang up");
    });
  });

  it("charts the last 14 days against the threshold, with the 28-day rate and when it was read", () => {
    const rows = Array.from({ length: 20 }, (_, n) => day(n + 1, n / 1000));
    rows.push({ ...day(21, 0.5), dims: { deviceModel: "Pixel 7" } });
    rows[19] = day(20, 0.019, 0.0095);
    const line = crash_line(on_play, health({ crash: rows }), NOW);
    expect(line).toMatchObject({ kind: "series", threshold: 0.0109, tone: "warn", rate: "0.95%", title: "Last 14 days, user-perceived, read 1 hr. ago" });
    expect(line.kind === "series" && line.values).toEqual([...Array.from({ length: 13 }, (_, n) => (n + 6) / 1000), 0.019]);
  });

  it("charts no values and no rate when Play answered without crash rows", () => {
    expect(crash_line(on_play, health({ crash: [] }), NOW)).toMatchObject({ kind: "series", values: [], tone: "neutral", rate: "–" });
  });
});

describe("catalog_cell", () => {
  const catalog = (more: NonNullable<PortfolioApp["catalog"]>) => entry(BOTH, { catalog: { products: 3, subscriptions: 1, ...more } });
  it.each<[string, PortfolioRow, unknown]>([
    ["says a store-only app has no config", row(app_record("store", IOS), entry(IOS)), { kind: "note", text: "No config" }],
    ["dashes a folder app not checked yet", row(app_record("folder")), { kind: "note", text: "–" }],
    ["dashes a folder without products or subscriptions", row(app_record("folder"), catalog({ products: 0, subscriptions: 0 })), { kind: "note", text: "–" }],
    [
      "counts the config's catalogue before any comparison",
      row(app_record("folder"), catalog({ checked: "config", ok: true })),
      { kind: "catalog", size: "3 products · 1 sub", parity: { text: "Not compared yet", tone: "neutral" } },
    ],
    [
      "takes the live entry's comparison over the folder check",
      row(app_record("folder"), catalog({ checked: "config" }), catalog({ checked: "live", ok: true, products: 1, subscriptions: 2 })),
      { kind: "catalog", size: "1 product · 2 subs", parity: { text: "In parity", tone: "ok" } },
    ],
    [
      "counts every item that differs between the stores",
      row(app_record("folder"), undefined, catalog({ checked: "live", ok: false, missingIos: ["a"], missingAndroid: ["b", "c"], onlyIos: [], onlyAndroid: ["d"] })),
      { kind: "catalog", size: "3 products · 1 sub", parity: { text: "4 differ", tone: "warn" } },
    ],
    [
      "writes a single difference in the singular",
      row(app_record("folder"), undefined, catalog({ checked: "live", ok: false, onlyIos: ["a"] })),
      { kind: "catalog", size: "3 products · 1 sub", parity: { text: "1 differs", tone: "warn" } },
    ],
  ])("%s", (_case, input, expected) => {
    expect(catalog_cell(input)).toEqual(expected);
  });
});

describe("config_cell", () => {
  it.each<[string, PortfolioRow, unknown]>([
    ["dashes a store-only app", row(app_record("store", IOS), entry(IOS)), "–"],
    ["says a missing folder is not found, entry or not", row(app_record("missing"), entry(BOTH)), { text: "Folder not found", tone: "bad" }],
    ["has not checked a folder without an entry", row(app_record("folder")), { text: "Not checked", tone: "neutral" }],
    ["has not loaded a config the tool could not read", row(app_record("folder"), entry(BOTH, { errors: ["config.ts: syntax error"] })), { text: "Config not loaded", tone: "bad" }],
    ["has not loaded a config without a check", row(app_record("folder"), entry(BOTH, { check: null })), { text: "Config not loaded", tone: "bad" }],
    ["counts problems before warnings", row(app_record("folder"), entry(BOTH, { check: { problems: ["a", "b"], warnings: ["c"] } })), { text: "2 problems", tone: "bad" }],
    ["counts one problem in the singular", row(app_record("folder"), entry(BOTH, { check: { problems: ["a"] } })), { text: "1 problem", tone: "bad" }],
    ["counts warnings", row(app_record("folder"), entry(BOTH, { check: { problems: [], warnings: ["c"] } })), { text: "1 warning", tone: "warn" }],
    ["passes a clean check", row(app_record("folder"), entry(BOTH)), { text: "Config OK", tone: "ok" }],
  ])("%s", (_case, input, expected) => {
    expect(config_cell(input)).toEqual(expected);
  });

  it("gives the bare badge of an entry for screens that know the folder is there", () => {
    expect(config_badge(undefined)).toEqual({ text: "Not checked", tone: "neutral" });
  });
});

describe("group_heading", () => {
  const studio = (id: string, name: string): Studio => ({ id, name, color: "teal", logo: null, created: "" });
  const studios = [studio("s1", "Example Games"), studio("s2", "Other")];
  const accounts: Account[] = [account("a", "apple", "s1"), account("b", "play", "s1"), account("c", "play", null), account("d", "apple", "gone")];
  const rows = [row(app_record("folder")), row(app_record("store", IOS))];

  it.each<[string, Studio | null, PortfolioRow[], unknown]>([
    ["names a studio with its apps and accounts", studios[0] ?? null, rows, { title: "Example Games", counts: "2 apps · 2 accounts" }],
    ["counts accounts of no studio and of a deleted one for the group without studio", null, rows.slice(0, 1), { title: "No studio", counts: "1 app · 2 accounts" }],
    ["counts a studio without accounts", studios[1] ?? null, rows, { title: "Other", counts: "2 apps · 0 accounts" }],
  ])("%s", (_case, group_studio, group_rows, expected) => {
    expect(group_heading({ studio: group_studio, rows: group_rows }, accounts, studios)).toEqual(expected);
  });
});

describe("the card's identity and store lines", () => {
  it.each<[string, PortfolioRow, string, string | null]>([
    ["a folder app takes the entry's name and its bundle id", row(app_record("folder"), entry(BOTH)), "Star Run", BUNDLE],
    ["a folder app before its entry keeps its own name", row(app_record("folder")), "Run", null],
    ["a store-only app keeps its store name; Play's package stands in for a bundle id", row(app_record("store", { android: true }), entry({})), "Run", PACKAGE],
  ])("%s", (_case, input, name, id) => {
    expect([shown_name(input), store_id(input)]).toEqual([name, id]);
  });

  it("gives one line per store side with the version on sale, or a dash", () => {
    const input = row(app_record("folder"), entry(BOTH), live_entry(BOTH, [ios("1.0", "live"), ios("1.1", "review"), play("2.0", "draft")]));
    expect(store_lines(input).map(({ name, version, now }) => [name, version, now?.phase ?? null])).toEqual([
      ["App Store", "1.0", "live"],
      ["Google Play", "–", null],
    ]);
    expect(store_lines(row(app_record("store", IOS)))).toHaveLength(1);
  });

  it.each([
    ["folder", "No screenshots in the app folder yet"],
    ["store", "Store only: no app folder with screenshots"],
  ] as const)("says why a %s app shows no screenshots", (kind, note) => {
    expect(no_screenshots_note(row(app_record(kind)))).toBe(note);
  });

  it("lists no releases without a live entry", () => {
    expect(live_releases(undefined)).toEqual([]);
  });
});
