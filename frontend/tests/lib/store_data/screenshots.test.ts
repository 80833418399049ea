import { describe, expect, it } from "vitest";
import { variant_issue_counts, variant_rows, type ScreenshotData } from "../../../src/lib/store_data/screenshots";

const warn = { level: "warn" };
const error = { level: "error" };
const tile = (name: string, issues: { level: string }[] = []) => ({ name, issues });

const DATA: ScreenshotData<{ label: string; issues: { level: string }[]; tiles: ReturnType<typeof tile>[] }> = {
  variants: [
    {
      id: "",
      langs: [
        {
          lang: "en",
          rows: [
            { label: "clean", issues: [], tiles: [tile("1"), tile("2")] },
            { label: "tile issue", issues: [], tiles: [tile("3"), tile("4", [warn, error])] },
            { label: "row issue", issues: [error], tiles: [tile("5"), tile("6")] },
            { label: "empty with issue", issues: [warn], tiles: [] },
          ],
        },
        { lang: "tr", rows: [{ label: "tr", issues: [], tiles: [tile("7", [warn])] }] },
      ],
    },
    { id: "neon", langs: [{ lang: "en", rows: [{ label: "neon", issues: [], tiles: [tile("8")] }] }] },
  ],
};

const labels = (rows: { label: string }[]) => rows.map((row) => row.label);

describe("variant_rows", () => {
  it.each<[string, { variant?: string; lang?: string }, string[]]>([
    ["the chosen variant and language", { variant: "", lang: "tr" }, ["tr"]],
    ["another variant", { variant: "neon", lang: "en" }, ["neon"]],
    ["a variant that is gone falls back to the first", { variant: "old", lang: "tr" }, ["tr"]],
    ["a language that is gone falls back to the first", { variant: "", lang: "de" }, ["clean", "tile issue", "row issue", "empty with issue"]],
  ])("%s", (_case, choice, expected) => {
    expect(labels(variant_rows(DATA, choice))).toEqual(expected);
  });

  it("keeps only tiles with issues, every tile of a row with issues, and drops rows left empty", () => {
    const rows = variant_rows(DATA, { variant: "", lang: "en", onlyIssues: true });
    expect(rows.map((row) => [row.label, row.tiles.map((entry) => entry.name)])).toEqual([
      ["tile issue", ["4"]],
      ["row issue", ["5", "6"]],
      ["empty with issue", []],
    ]);
  });

  it.each([
    ["a variant without languages", { variants: [{ id: "", langs: [] }] }],
    ["no variants", { variants: [] }],
    ["a failed read", { error: "no renders" }],
  ])("%s has no rows", (_case, data) => {
    expect(variant_rows(data, { variant: "", lang: "en" })).toEqual([]);
  });
});

describe("variant_issue_counts", () => {
  it("counts errors and warnings of rows and tiles, and tiles, per language", () => {
    expect(variant_issue_counts(DATA, "")).toEqual([
      { lang: "en", errors: 2, warnings: 2, tiles: 6 },
      { lang: "tr", errors: 0, warnings: 1, tiles: 1 },
    ]);
  });

  it("falls back to the first variant", () => {
    expect(variant_issue_counts(DATA, "gone")).toHaveLength(2);
    expect(variant_issue_counts(DATA, "neon")).toEqual([{ lang: "en", errors: 0, warnings: 0, tiles: 1 }]);
  });
});
