import { describe, expect, it } from "vitest";
import { build_portfolio_rows, kept_portfolio_rows, group_by_studio, search_portfolio_rows, sorted_portfolio_rows, studio_counts } from "../../../src/screens/portfolio/portfolio_rows";
import type { PortfolioSort } from "../../../src/screens/portfolio/portfolio_prefs";
import { ios, play } from "../../support/release_entries";
import { app, item, live, row, studio } from "./rows_fixture";

const STUDIOS = [studio("s1", "North"), studio("s2", "South")];

const ALPHA = row(app("Alpha", { studio: "s1", ios: "com.acme.alpha" }), { updated: "2025-03-01" });
const BRAVO = row(app("Bravo", { studio: "s2", android: "com.acme.bravo" }), { att: [item("warn", "w"), item("warn", "w2")] });
const CHARLIE = row(app("charlie", { studio: null, folder: "/src/apps/charlie-game/" }), {
  att: [item("bad", "b")],
  updated: "2025-03-10",
});
const DELTA = row(app("Delta", { studio: "gone" }), { updated: "2025-02-01" });
const ROWS = [ALPHA, BRAVO, CHARLIE, DELTA];

const names = (rows: readonly { app: { name: string } }[]) => rows.map((entry) => entry.app.name);
// What the screen lists: the studio's apps in the chosen order, narrowed by the search.
const filtered = (rows: Parameters<typeof sorted_portfolio_rows>[0], { search, ...order }: { studio: string; search: string; sort: PortfolioSort }, studios: typeof STUDIOS) =>
  search_portfolio_rows(sorted_portfolio_rows(rows, order, studios), search);

describe("filtering the portfolio", () => {
  it.each<[string, { studio?: string; search?: string }, string[]]>([
    ["all studios", {}, ["Alpha", "Bravo", "charlie", "Delta"]],
    ["one studio", { studio: "s1" }, ["Alpha"]],
    ["apps without studio, including those of a removed studio", { studio: "none" }, ["charlie", "Delta"]],
    ["a stored studio that was removed shows everything", { studio: "gone" }, ["Alpha", "Bravo", "charlie", "Delta"]],
    ["search by name in any case, trimmed", { search: "  ALP " }, ["Alpha"]],
    ["search by bundle id", { search: "acme.alpha" }, ["Alpha"]],
    ["search by package name", { search: "com.acme.bravo" }, ["Bravo"]],
    ["search by the folder's last path part, trailing slash aside", { search: "charlie-game" }, ["charlie"]],
    ["search by an earlier path part finds nothing", { search: "src" }, []],
  ])("%s", (_case, filter, expected) => {
    const found = filtered(ROWS, { studio: "all", search: "", sort: "name", ...filter }, STUDIOS);
    expect(names(found)).toEqual(expected);
  });

  it("leaves ignored apps out", () => {
    const hidden = row(app("Echo", { ignored: true }));
    expect(names(filtered([...ROWS, hidden], { studio: "all", search: "", sort: "name" }, STUDIOS))).not.toContain("Echo");
  });

  it.each<[PortfolioSort, string[]]>([
    ["attention", ["charlie", "Bravo", "Alpha", "Delta"]],
    // Undated apps (never read, folder time unknown) come after every dated one.
    ["recent", ["charlie", "Alpha", "Delta", "Bravo"]],
    ["name", ["Alpha", "Bravo", "charlie", "Delta"]],
  ])("sorts by %s", (sort, expected) => {
    expect(names(filtered(ROWS, { studio: "all", search: "", sort }, STUDIOS))).toEqual(expected);
  });

  it("breaks ties by name", () => {
    const rows = [row(app("Zed"), { updated: "2025-01-01" }), row(app("Amy"), { updated: "2025-01-01" }), row(app("Kim"))];
    expect(names(filtered(rows, { studio: "all", search: "", sort: "recent" }, []))).toEqual(["Amy", "Zed", "Kim"]);
    expect(names(filtered(rows, { studio: "all", search: "", sort: "attention" }, []))).toEqual(["Amy", "Kim", "Zed"]);
  });
});

describe("studio groups and counts", () => {
  it("groups in the studio list's order, then one group for apps without a live studio; empty groups go", () => {
    const groups = group_by_studio([CHARLIE, BRAVO, DELTA], [...STUDIOS, studio("s3", "Empty")]);
    expect(groups.map((group) => [group.studio?.id ?? null, names(group.rows)])).toEqual([
      ["s2", ["Bravo"]],
      [null, ["charlie", "Delta"]],
    ]);
  });

  it("counts the apps that are not ignored per studio, a removed studio's under none", () => {
    const apps = [...ROWS.map((entry) => entry.app), app("Echo", { studio: "s1", ignored: true })];
    expect(Object.fromEntries(studio_counts(apps, STUDIOS))).toEqual({ s1: 1, s2: 1, "": 2 });
  });
});

describe("building the rows", () => {
  const folder = app("Folder", { added: "2025-01-05T10:00:00Z" });
  const sources = (entry: ReturnType<typeof live> | undefined) => ({
    statusFor: () => ({ check: { problems: ["no icon"], warnings: ["short text"] } }),
    liveFor: () => entry,
    healthOf: () => null,
  });

  it.each<[string, ReturnType<typeof live> | undefined, string | null]>([
    ["the newest release date of the live entry", live(ios("1.0", "live", { date: "2025-02-01" }), play("1.1", "review", { date: "2025-03-02" })), "2025-03-02"],
    ["the folder's time when no release is dated", live(ios("1.0", "live")), "2025-01-05T10:00:00Z"],
    ["the folder's time without a live entry", undefined, "2025-01-05T10:00:00Z"],
  ])("dates a row by %s", (_case, entry, updated) => {
    const [built] = build_portfolio_rows([folder], sources(entry));
    expect(built?.updated).toBe(updated);
  });

  it("counts attention items and blockers, and leaves ignored apps out", () => {
    const rows = build_portfolio_rows([folder, app("Hidden", { ignored: true })], sources(live(ios("2.0", "rejected"))));
    expect(rows).toHaveLength(1);
    expect(rows[0]).toMatchObject({ attention: 3, blockers: 2 });
  });

  it("keeps an app's row across rebuilds while its record, entries and health hold the same data", () => {
    const kept = kept_portfolio_rows();
    const entry = live(ios("1.0", "live", { date: "2025-02-01" }));
    const other = app("Other");
    const [first, other_first] = build_portfolio_rows([folder, other], sources(entry), kept);
    // The data provider makes every record and entry anew when any of its inputs changes.
    const [again, other_again] = build_portfolio_rows([structuredClone(folder), other], sources(structuredClone(entry)), kept);
    expect(again).toBe(first);
    expect(other_again).toBe(other_first);
    const [moved] = build_portfolio_rows([folder], sources(live(ios("1.0", "rejected", { date: "2025-02-01" }))), kept);
    expect(moved).not.toBe(first);
    expect(moved?.blockers).toBe(2);
  });
});
