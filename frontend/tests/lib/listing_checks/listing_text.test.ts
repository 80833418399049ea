import { describe, expect, it } from "vitest";
import { code_points, lower_case, words_of } from "../../../src/lib/listing_checks/listing_text";

describe("code_points", () => {
  it.each([
    ["", 0],
    ["Puzzle", 6],
    ["Bulmaca 🧩", 9],
    ["👨‍👩‍👧", 5],
    ["漢字", 2],
  ])("counts %j as %i", (text, count) => {
    expect(code_points(text)).toBe(count);
  });
});

describe("words_of", () => {
  it.each<[string, string, string, string[]]>([
    ["splits at every run of non-letters", "en-US", "Match-3 puzzles, 100 levels!", ["match", "puzzles", "100", "levels"]],
    ["drops one-letter words", "en-US", "a B c dd 7", ["dd"]],
    ["lowers Turkish capitals the Turkish way", "tr", "IŞIK İSTANBUL", ["ışık", "istanbul"]],
    ["keeps letters of any script", "ru", "Головоломка 謎解き", ["головоломка", "謎解き"]],
    ["gives nothing for punctuation alone", "en-US", " --, ", []],
  ])("%s", (_rule, locale, text, words) => {
    expect(words_of(text, locale)).toEqual(words);
  });

  it("falls back to the plain lower case for a language code the runtime refuses", () => {
    expect(lower_case("PUZZLE", "en_US")).toBe("puzzle");
    expect(words_of("Big PUZZLE", "not a locale!")).toEqual(["big", "puzzle"]);
  });
});
