import { describe, expect, it } from "vitest";
import { initials, name_hue } from "../../src/lib/names";

describe("initials", () => {
  it.each([
    ["two words", "Star Run", "SR"],
    ["three words joined by a hyphen and a space", "tide-notes pro", "TN"],
    ["words joined by an underscore", "pocket_ledger", "PL"],
    ["one word gives its first two letters", "ledger", "LE"],
    ["a one-letter name", "x", "X"],
    ["separators around the name", "  -star ", "ST"],
    ["an empty name", "", "?"],
    ["only blanks", " \t ", "?"],
    ["an astral character stays whole", "🚀rocket", "🚀R"],
  ])("%s", (_case, name, expected) => {
    expect(initials(name)).toBe(expected);
  });
});

describe("name_hue", () => {
  it.each([
    ["", 0],
    ["a", 97],
    ["ab", 225],
    ["Star Run", 165],
    // Only the first 16-bit unit of an astral character counts.
    ["😀", 277],
    // Long enough that the running value passes 2^32 and must wrap.
    ["A much longer app name that wraps the 32-bit value", 220],
  ])("%j → %i", (name, hue) => {
    expect(name_hue(name)).toBe(hue);
  });
});
