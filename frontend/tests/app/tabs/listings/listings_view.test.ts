import { describe, expect, it } from "vitest";
import {
  completeness_tone,
  field_gauge,
  listing_figures,
  page_chip,
  page_completeness,
  page_rows,
  type ListingFieldState,
  type StorePage,
} from "../../../../src/app/tabs/listings/listings_view";

const field = (state: string, length: number, limit: number, required = true): ListingFieldState => ({ field: "title", state, length, limit, required });

describe("a store page's completeness", () => {
  it.each([
    [1, "ok"],
    [0.995, "ok"],
    [0.99, "warn"],
    [0.6, "warn"],
    [0.594, "bad"],
    [0, "bad"],
  ])("%s is %s", (share, tone) => {
    expect(completeness_tone(share)).toBe(tone);
  });

  it("counts required fields only, and is 0 without any, with no Ready chip", () => {
    const page: StorePage = { code: "en-US", fields: [field("ok", 5, 30), field("missing", 0, 80), field("empty-optional", 0, 500, false)] };
    expect(page_completeness(page)).toBe(0.5);
    expect(page_chip(page)).toEqual({ tone: "bad", count: 1 });
    const optional_only: StorePage = { code: "en-US", fields: [field("ok", 5, 500, false)] };
    expect(page_completeness(optional_only)).toBe(0);
    expect(page_chip(optional_only)).toBeNull();
    expect(page_chip({ code: "en-US", fields: [field("ok", 5, 30), field("empty-optional", 0, 500, false)] })).toEqual({ tone: "ok" });
  });
});

describe("a field's gauge", () => {
  it.each([
    ["at 97 % of the limit", field("ok", 97, 100), { tone: null, text: "97 / 100", fill: 0.97 }],
    ["at 98 %", field("ok", 98, 100), { tone: "warn", text: "98 / 100" }],
    ["over", field("over", 105, 100), { tone: "bad", text: "5 over", fill: 1 }],
    ["missing", field("missing", 0, 80), { tone: "bad", text: "Missing", fill: 1, faint: true }],
    ["optional and empty", field("empty-optional", 0, 500, false), { tone: null, text: "Optional", fill: 0 }],
    ["without a limit", field("ok", 12, 0), { fill: 0 }],
    ["with an unknown length and limit", { ...field("ok", 0, 0), length: null, limit: null }, { fill: 0, text: "– / –", title: "– / –" }],
    ["over an unknown limit", { ...field("over", 12, 0), limit: null }, { tone: "bad", text: "– over", title: "12 / –" }],
  ])("%s", (_name, state, expected) => {
    expect(field_gauge(state)).toMatchObject(expected);
  });

  it("always names length and limit in its tooltip", () => {
    expect(field_gauge(field("over", 4105, 4000)).title).toBe("4,105 / 4,000");
  });
});

describe("the figures", () => {
  const page = (states: string[]): StorePage => ({ code: "x", fields: states.map((state) => field(state, 1, 30)) });

  it("average completeness, count what to fix over both stores and sum screenshots", () => {
    const figures = listing_figures({
      files: { play: "store/listing.md", apple: null },
      locales: [
        { lang: "en-US", complete: 1, play: page(["ok", "over"]), apple: page(["missing"]), screenshots: 8 },
        { lang: "tr-TR", complete: 0.5, play: page(["ok"]), screenshots: null },
      ],
    });
    expect(figures).toEqual({ languages: 2, language_names: "en-US · tr-TR", complete: 75, to_fix: 2, screenshots: 8 });
  });

  it("show nothing for completeness and fixes without listing files", () => {
    expect(listing_figures({ files: { play: null, apple: null }, locales: [] })).toMatchObject({ complete: null, to_fix: null, screenshots: null });
  });
});

describe("a store page's rows", () => {
  const record = (name: string): ListingFieldState => ({ field: name, state: "ok", length: 3, limit: 30, required: true });
  const rows = (store: "play" | "apple", names: string[]) =>
    page_rows(store, { code: "en-US", fields: names.map(record) }).map((row) => [row.field, row.label, row.record !== null]);

  it.each<[string, "play" | "apple", string[], (string | boolean)[][]]>([
    ["every Play field in order, a missing one without a record", "play", ["full", "title"], [["title", "lst.title", true], ["short", "lst.short", false], ["full", "lst.full", true], ["whatsNew", "lst.whatsNew", false]]],
    [
      "a field of no known name follows as Title",
      "apple",
      ["name", "appClip"],
      [["name", "lst.name", true], ["subtitle", "lst.subtitle", false], ["promotionalText", "lst.promo", false], ["keywords", "lst.keywords", false], ["description", "lst.description", false], ["whatsNew", "lst.whatsNew", false], ["appClip", "lst.title", true]],
    ],
  ])("%s", (_, store, names, expected) => {
    expect(rows(store, names)).toEqual(expected);
  });
});
