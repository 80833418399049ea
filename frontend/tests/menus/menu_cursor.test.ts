import { describe, expect, it } from "vitest";
import {
  first_focusable,
  last_focusable,
  step_cursor,
  type_ahead_match,
  type_ahead_text,
  type Cursor,
  type TypeAhead,
} from "../../src/menus/menu_cursor";
import { normalize_menu, SEPARATOR } from "../../src/menus/menu_entry";

// 0 Save, 1 Send (disabled), 2 separator, 3 Settings, 4 share, 5 Export
const MENU = normalize_menu([
  { label: "Save" },
  { label: "Send", disabled: "nothing to send" },
  SEPARATOR,
  { label: "Settings" },
  { label: "share" },
  { label: "Export" },
]);

describe("moving the cursor", () => {
  it.each<[string, Cursor, 1 | -1, Cursor]>([
    ["down from no cursor takes the first", null, 1, 0],
    ["up from no cursor takes the last", null, -1, 5],
    ["down passes disabled items and separators", 0, 1, 3],
    ["up passes them too", 3, -1, 0],
    ["down wraps from the last to the first", 5, 1, 0],
    ["up wraps from the first to the last", 0, -1, 5],
  ])("%s", (_case, cursor, direction, expected) => {
    expect(step_cursor(MENU, cursor, direction)).toBe(expected);
  });

  it("finds no place in a list without focusable items", () => {
    const blocked = normalize_menu([{ label: "a", disabled: true }, SEPARATOR, { label: "b", disabled: true }]);
    expect([first_focusable(blocked), last_focusable(blocked), step_cursor(blocked, null, 1)]).toEqual([null, null, null]);
  });
});

describe("type-ahead", () => {
  it.each<[string, Cursor, string, Cursor]>([
    ["one letter from no cursor takes the first match", null, "s", 0],
    ["the same letter again moves on, past disabled items", 0, "s", 3],
    ["a letter wraps around to the start", 5, "s", 0],
    ["letter case is ignored", 3, "S", 4],
    ["a longer text keeps the cursor item while it matches", 3, "se", 3],
    ["a longer text moves on when the cursor item stops matching", 0, "se", 3],
    ["a text nothing starts with leaves the cursor", 3, "x", null],
    ["a disabled item is never found", 0, "sen", null],
  ])("%s", (_case, cursor, text, expected) => {
    expect(type_ahead_match(MENU, cursor, text)).toBe(expected);
  });

  it.each<[string, [string, number][], string]>([
    ["keys within 700 ms add up", [["s", 0], ["e", 650]], "se"],
    ["a key exactly 700 ms later still adds up", [["s", 0], ["e", 700]], "se"],
    ["a pause longer than 700 ms starts over", [["s", 0], ["e", 800]], "e"],
    ["the pause counts from the last key, not the first", [["s", 0], ["e", 600], ["t", 1200]], "set"],
  ])("%s", (_case, keys, expected) => {
    let typed: TypeAhead | null = null;
    for (const [char, at] of keys) typed = type_ahead_text(typed, char, at);
    expect(typed?.text).toBe(expected);
  });

  it("walks a menu as a person types: s, e within 700 ms, then e after a pause", () => {
    const menu = normalize_menu([{ label: "Share" }, { label: "Send" }, { label: "Edit" }, { label: "Export" }]);
    let cursor: Cursor = null;
    let typed: TypeAhead | null = null;
    const seen: (string | null)[] = [];
    for (const [char, at] of [["s", 0], ["e", 500], ["e", 1300]] as const) {
      typed = type_ahead_text(typed, char, at);
      cursor = type_ahead_match(menu, cursor, typed.text) ?? cursor;
      const entry = cursor === null ? undefined : menu[cursor];
      seen.push(entry && entry !== SEPARATOR ? entry.label : null);
    }
    expect(seen).toEqual(["Share", "Send", "Edit"]);
  });
});
