import { describe, expect, it } from "vitest";
import { KeptRows } from "../../src/lib/kept_rows";
import { same_data } from "../../src/lib/same_data";

describe("same data", () => {
  it.each<[string, unknown, unknown, boolean]>([
    ["rebuilt records", { a: 1, b: [{ c: "x" }, null] }, { b: [{ c: "x" }, null], a: 1 }, true],
    ["a changed leaf deep down", { a: { b: [1, 2] } }, { a: { b: [1, 3] } }, false],
    ["a member more", { a: 1 }, { a: 1, b: undefined }, false],
    ["a member under another name", { a: undefined }, { b: undefined }, false],
    ["an array against a record of its indices", [1], { 0: 1 }, false],
    ["arrays of different lengths", [1, 2], [1, 2, 3], false],
    ["null against an empty record", null, {}, false],
    ["NaN against itself", Number.NaN, Number.NaN, true],
    ["a number against its text", 1, "1", false],
  ])("%s", (_case, a, b, same) => {
    expect(same_data(a, b)).toBe(same);
    expect(same_data(b, a)).toBe(same);
  });
});

describe("kept rows", () => {
  const counting = () => {
    const made: string[] = [];
    const kept = new KeptRows((name: string, value: { n: number }) => {
      made.push(name);
      return { name, n: value.n };
    });
    const rows = (entries: [string, number][]) => kept.rows(entries.map(([name, n]) => [name, [name, { n }]] as const));
    return { made, rows };
  };

  it("keeps the row of an item whose inputs were made anew with the same data, and makes only the changed one", () => {
    const { made, rows } = counting();
    const first = rows([["a", 1], ["b", 2]]);
    made.length = 0;
    const second = rows([["b", 2], ["a", 5]]);
    expect(made).toEqual(["a"]);
    expect(second[0]).toBe(first[1]);
    expect(second[1]).toEqual({ name: "a", n: 5 });
  });

  it("forgets an item that left the list: it comes back as a new row", () => {
    const { made, rows } = counting();
    const [first] = rows([["a", 1]]);
    rows([["b", 2]]);
    made.length = 0;
    const [again] = rows([["a", 1]]);
    expect(made).toEqual(["a"]);
    expect(again).not.toBe(first);
  });
});
