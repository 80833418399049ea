import { describe, expect, it } from "vitest";
import { export_file_name } from "../../src/exports/file_name";
import { markdown_table, report_percent } from "../../src/exports/markdown";

describe("markdown_table", () => {
  it("writes the header, the rule and one line per row, escaping bars and line breaks", () => {
    expect(markdown_table(["a", "b|c"], [["x|y", "one\r\ntwo\nthree"], [null, 3]])).toBe(
      "| a | b\\|c |\n| --- | --- |\n| x\\|y | one two three |\n|  | 3 |\n",
    );
  });

  it("writes a table without rows as _none_", () => {
    expect(markdown_table(["a"], [])).toBe("_none_\n");
  });
});

describe("report_percent", () => {
  it.each<[number | null | undefined, number, string]>([
    [0.0109, 2, "1.09 %"],
    [0.46, 0, "46 %"],
    [0, 2, "0.00 %"],
    [null, 2, "–"],
    [Number.NaN, 2, "–"],
  ])("writes %s with %s decimals as %s", (value, digits, written) => {
    expect(report_percent(value, digits)).toBe(written);
  });
});

describe("export_file_name", () => {
  it.each([
    ["late in the UTC day", "2025-03-14T23:59:59.999Z", "Star Run reviews 2025-03-14"],
    ["just after UTC midnight", "2025-03-15T00:00:00.000Z", "Star Run reviews 2025-03-15"],
    ["on the last day of a year", "2024-12-31T12:00:00Z", "Star Run reviews 2024-12-31"],
  ])("ends in the UTC date %s", (_case, time, name) => {
    expect(export_file_name("Star Run", "reviews", Date.parse(time))).toBe(name);
  });
});
