import { describe, expect, it } from "vitest";
import { match_score } from "../../../src/screens/palette/match_score";
import type { PaletteCommand } from "../../../src/screens/palette/palette_command";
import { moved_selection, palette_results } from "../../../src/screens/palette/palette_results";

const command = (id: string, group: string, title: string, keywords?: string): PaletteCommand => ({
  id,
  group,
  title,
  ...(keywords !== undefined && { keywords }),
  run: () => {},
});

describe("match_score", () => {
  it.each<[string, string, string, number]>([
    ["a run from the start, each step worth more", "set", "Settings", 6 + 5 + 7 - 0.08],
    ["blank query", "   ", "Settings", 0],
    ["query trimmed and lower-cased", "  SeT ", "SETTINGS", 17.92],
    ["characters out of order", "tes", "Settings", -1],
    ["a character the text lacks", "sex", "Settings", -1],
    ["a gap restarts the run", "sg", "Settings", 6 + 1 - 0.08],
    ["a match after a space starts a word", "a", "Store art", 1 + 3 - 0.09],
    ["the first place a character occurs counts, not a better one later", "r", "Store run", 1 - 0.09],
    ["a break inside the text", "a", "x·a", 1 + 3 - 0.03],
    ["a dot is a word break", "r", "com.run", 1 + 3 - 0.07],
    ["a dash is a word break", "r", "x-r", 1 + 3 - 0.03],
    ["a slash is a word break", "r", "x/r", 1 + 3 - 0.03],
    ["a letter inside a word is no start", "t", "xt", 1 - 0.02],
    ["a run goes on past a word break", "ab", "a b", 6 + 1 + 3 - 0.03],
    ["the search goes on after the previous match", "ss", "Settings", 6 + 1 - 0.08],
  ])("%s", (_case, query, text, expected) => {
    expect(match_score(query, text)).toBeCloseTo(expected, 10);
  });
});

describe("palette_results", () => {
  const commands = [
    command("a", "Apps", "Star Run", "com.acme.star star-run"),
    command("b", "Apps", "Tide Notes"),
    command("c", "Go to", "Settings"),
    command("d", "Go to", "Studios & accounts", "studio"),
  ];
  const ids = (query: string) => palette_results(commands, query).map((result) => result.command.id);

  it("lists everything in order under a heading per group while the query is blank", () => {
    expect(palette_results(commands, "  ").map((result) => [result.command.id, result.heading])).toEqual([
      ["a", "Apps"],
      ["b", null],
      ["c", "Go to"],
      ["d", null],
    ]);
  });

  it("ranks the matches best first, without headings", () => {
    const results = palette_results(commands, "st");
    // "Tide Notes" only through its group's "s" and the "t" of its title.
    expect(results.map((result) => result.command.id)).toEqual(["a", "d", "c", "b"]);
    expect(results.every((result) => result.heading === null)).toBe(true);
  });

  it("finds a command by its keywords and group, a point below a title match", () => {
    expect(ids("acme")).toEqual(["a"]);
    const [by_group] = palette_results([command("x", "Go to", "Portfolio")], "go");
    expect(by_group?.command.id).toBe("x");
    expect(match_score("go", "Go to Portfolio") - 1).toBeGreaterThan(0);
  });

  it("keeps the list order between equal scores", () => {
    const twins = [command("first", "A", "Read"), command("second", "A", "Read"), command("third", "A", "Read")];
    expect(palette_results(twins, "read").map((result) => result.command.id)).toEqual(["first", "second", "third"]);
  });

  it("shows nothing when no command holds the query's characters in order", () => {
    expect(ids("zzq")).toEqual([]);
  });
});

describe("moved_selection", () => {
  it.each<[string, number, 1 | -1, number, number]>([
    ["down", 0, 1, 3, 1],
    ["down stops at the last", 2, 1, 3, 2],
    ["up", 2, -1, 3, 1],
    ["up stops at the first", 0, -1, 3, 0],
    ["an empty list", 0, 1, 0, 0],
  ])("%s", (_case, selected, delta, count, expected) => {
    expect(moved_selection(selected, delta, count)).toBe(expected);
  });
});
