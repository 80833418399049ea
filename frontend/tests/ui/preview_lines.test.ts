import { describe, expect, it } from "vitest";
import { is_change_line, preview_lines } from "../../src/ui/preview_lines";

const numbered = (count: number, text: (n: number) => string) => Array.from({ length: count }, (_, i) => text(i + 1));

describe("the lines a dry-run preview shows", () => {
  it("shows the last 14 lines of an output without change lines, counting the ones before", () => {
    const lines = numbered(20, (n) => `12:00:0${n % 10} [play] step ${n} ok`);
    expect(preview_lines(lines.join("\n"))).toEqual({ shown: lines.slice(6), more: 6 });
  });

  it("shows the first 14 of 20 change lines and counts the other 6, whatever surrounds them", () => {
    const changes = numbered(20, (n) => `+ locale ${n}: title`);
    const output = ["plan:", ...changes.slice(0, 10), "checking", ...changes.slice(10), "done"].join("\n");
    expect(preview_lines(output)).toEqual({ shown: changes.slice(0, 14), more: 6 });
  });

  it("drops blank lines and trailing spaces, for any line break", () => {
    expect(preview_lines("one  \r\n\r\n   \rtwo\t\n\nthree")).toEqual({ shown: ["one", "two", "three"], more: 0 });
  });

  it.each([[""], [null], [undefined], ["\n  \n"]])("shows nothing for the output %j", (output) => {
    expect(preview_lines(output)).toEqual({ shown: [], more: 0 });
  });

  it.each([
    ["+ added", true],
    ["  - removed", true],
    ["~ changed", true],
    ["* noted", true],
    ["title: Old → New", true],
    ["price 1.99 -> 2.99", true],
    ["Would upload 3 screenshots", true],
    ["CREATE track beta", true],
    ["updated 2 fields", true],
    ["deleted", true],
    ["Changes: none", true],
    ["set price for TR", true],
    ["+added without a space", false],
    ["-- separator", false],
    ["settings read", false],
    ["12:00:01 [apple] reading version 1.2", false],
  ])("takes %j as a change line: %s", (line, change) => {
    expect(is_change_line(line)).toBe(change);
  });
});
