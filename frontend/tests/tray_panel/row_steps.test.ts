import { describe, expect, it } from "vitest";
import type { MenuRow } from "../../src/tray_panel/menu_rows";
import { with_filter, with_tree, with_typed, type PanelView } from "../../src/tray_panel/panel_view";
import type { MenuNode } from "../../src/tray_panel/panel_host";
import { carry_active, first_row, last_row, NO_ROW, step_row } from "../../src/tray_panel/row_steps";

/** Rows from a pattern: "o" an item that acts, "x" a disabled item, "s" a sub item. */
function rows(pattern: string): MenuRow[] {
  return [...pattern].map((kind, index) =>
    kind === "s"
      ? { kind: "sub", key: `k${index}`, label: `sub ${index}`, items: [] }
      : { kind: "item", id: `i${index}`, label: `item ${index}`, enabled: kind === "o" },
  );
}

describe("step_row", () => {
  it.each([
    ["next from no row takes the first", "oxo", NO_ROW, 1, 0],
    ["previous from no row takes the last", "oxo", NO_ROW, -1, 2],
    ["next skips rows that cannot act", "oxxo", 0, 1, 3],
    ["next wraps from the last to the first", "oxs", 2, 1, 0],
    ["previous wraps from the first to the last", "oxo", 0, -1, 2],
    ["previous from no row skips a disabled last row", "osx", NO_ROW, -1, 1],
    ["next from no row skips a disabled first row", "xxs", NO_ROW, 1, 2],
    ["a lone actionable row stays active", "xox", 1, 1, 1],
    ["no actionable row gives none", "xxx", NO_ROW, 1, NO_ROW],
    ["no actionable row gives none, even from a row", "xxx", 1, -1, NO_ROW],
    ["no rows give none", "", NO_ROW, 1, NO_ROW],
    ["an index past the end counts as none", "oo", 7, 1, 0],
  ] as const)("%s", (_, pattern, active, direction, expected) => {
    expect(step_row(rows(pattern), active, direction)).toBe(expected);
  });

  it.each([
    ["xoxox", 1, 3],
    ["s", 0, 0],
    ["xx", NO_ROW, NO_ROW],
  ])("first and last of %s are %i and %i", (pattern, first, last) => {
    expect([first_row(rows(pattern)), last_row(rows(pattern))]).toEqual([first, last]);
  });
});

describe("carry_active", () => {
  const before = rows("oosx");
  it.each([
    ["no active row stays none", NO_ROW, before, NO_ROW],
    ["an empty list gives none", 1, [], NO_ROW],
    ["the same identity wins over the index", 1, [before[1]!, before[0]!], 0],
    ["sub items keep their place by key", 2, [before[2]!], 0],
    ["a removed row leaves the index", 1, [before[0]!, before[2]!, before[3]!], 1],
    ["a removed last row moves up to the new last row", 3, [before[0]!, before[1]!], 1],
  ])("%s", (_, active, after, expected) => {
    expect(carry_active(before, active, after)).toBe(expected);
  });
});

describe("the view state across trees and filters", () => {
  const tree: MenuNode[] = [
    { kind: "item", id: "open", label: "Open", enabled: true },
    { kind: "sep" },
    { kind: "item", id: "read", label: "Read", enabled: false },
    { kind: "item", id: "quit", label: "Quit", enabled: true },
  ];
  const view = (filter: string, active: number): PanelView => ({ tree, filter, active });

  it("typing puts the first remaining row active, or none when nothing matches", () => {
    expect(with_typed(view("", 2), "r", [], "en-US")).toEqual(view("r", 0));
    expect(with_typed(view("r", 0), "z", [], "en-US")).toEqual(view("rz", NO_ROW));
  });

  it("clearing the filter keeps the active row by its identity", () => {
    // "Quit" is row 0 of "qu" and row 2 of the whole list.
    expect(with_filter(view("qu", 0), "", [], "en-US").active).toBe(2);
  });

  it("a new tree without the active row keeps its index within the rows", () => {
    expect(with_tree(view("", 2), tree.slice(0, 3), [], "en-US").active).toBe(1);
    expect(with_tree(view("", 2), [], [], "en-US").active).toBe(NO_ROW);
  });
});
