import { describe, expect, it } from "vitest";
import { display_cut, DISPLAY_CUT } from "../../src/lib/display_cut";

describe("a label as drawn", () => {
  const long = "x".repeat(1 << 20);
  it.each<[string, string, number, string]>([
    ["a short name stays whole", "Star Run", DISPLAY_CUT, "Star Run"],
    ["a name at the limit stays whole", "abcd", 4, "abcd"],
    ["one past the limit is cut with an ellipsis", "abcde", 4, "abcd…"],
    ["a mebibyte is cut to the limit", long, DISPLAY_CUT, `${"x".repeat(DISPLAY_CUT)}…`],
    ["an emoji across the limit is left out whole", "abc😀d", 4, "abc…"],
    ["an emoji before the limit stays", "ab😀cd", 4, "ab😀…"],
    ["the empty text stays empty", "", 4, ""],
  ])("%s", (_case, text, limit, drawn) => {
    expect(display_cut(text, limit)).toBe(drawn);
  });
});

describe("a kit piece's label as drawn", () => {
  it.each<[string, unknown]>([
    ["a number", 7],
    ["nothing", null],
    ["an element", { type: "code", props: {} }],
  ])("%s is drawn as it is", (_case, label) => {
    expect(display_cut(label)).toBe(label);
  });
});
