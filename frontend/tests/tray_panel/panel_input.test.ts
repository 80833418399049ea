import { describe, expect, it } from "vitest";
import { back_step, escape_step, hover_plan, is_pin_click, panel_key, type KeyPress } from "../../src/tray_panel/panel_input";

const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({ key, ctrlKey: false, metaKey: false, altKey: false, ...mods });

describe("panel_key", () => {
  it.each([
    ["ArrowDown", "next"],
    ["ArrowUp", "previous"],
    ["Home", "first"],
    ["PageUp", "first"],
    ["End", "last"],
    ["PageDown", "last"],
    ["Enter", "activate"],
    [" ", "activate"],
    ["ArrowRight", "open"],
    ["ArrowLeft", "left"],
    ["Escape", "escape"],
    ["Backspace", "erase"],
  ])("%j is %s", (key, kind) => {
    expect(panel_key(press(key))).toEqual({ kind });
  });

  it.each([
    ["a letter", press("a"), { kind: "type", char: "a" }],
    ["a Turkish letter", press("ş"), { kind: "type", char: "ş" }],
    ["a character outside the basic plane", press("𝒳"), { kind: "type", char: "𝒳" }],
    ["a letter with Shift (its name is the capital)", press("A"), { kind: "type", char: "A" }],
    ["Ctrl with a letter", press("c", { ctrlKey: true }), null],
    ["Meta with a letter", press("v", { metaKey: true }), null],
    ["Alt with a letter", press("x", { altKey: true }), null],
    ["a named key", press("Tab"), null],
    ["a function key", press("F5"), null],
  ])("%s", (_, key, expected) => {
    expect(panel_key(key)).toEqual(expected);
  });
});

describe("escape_step and back_step", () => {
  it.each([
    ["a filter is cleared first", "ab", true, "clear-filter"],
    ["a pinned panel closes", "", true, "close"],
    ["any other panel goes back", "", false, "back"],
  ] as const)("%s", (_, filter, pinned, expected) => {
    expect(escape_step(filter, pinned)).toBe(expected);
  });

  it.each([
    [true, false, "close-to-parent"],
    [false, true, "stay"],
    [false, false, "dismiss"],
  ] as const)("with a parent %s and pinned %s: %s", (has_parent, pinned, expected) => {
    expect(back_step(has_parent, pinned)).toBe(expected);
  });
});

describe("is_pin_click", () => {
  it.each([
    [{ button: 1, ctrlKey: false, metaKey: false }, true],
    [{ button: 0, ctrlKey: true, metaKey: false }, true],
    [{ button: 0, ctrlKey: false, metaKey: true }, true],
    [{ button: 0, ctrlKey: false, metaKey: false }, false],
    [{ button: 2, ctrlKey: true, metaKey: false }, false],
  ])("%j: %s", (pointer, expected) => {
    expect(is_pin_click(pointer)).toBe(expected);
  });
});

describe("hover_plan", () => {
  it.each([
    ["a sub item not yet open opens after 120 ms", "apps", null, { delay: 120, kind: "open", key: "apps" }],
    ["another sub item opens in place of the open one", "games", "apps", { delay: 120, kind: "open", key: "games" }],
    ["the open sub item itself changes nothing", "apps", "apps", null],
    ["another row closes the open sub-panel after 200 ms", null, "apps", { delay: 200, kind: "close-subs" }],
    ["another row with nothing open changes nothing", null, null, null],
  ])("%s", (_, sub_key, open_sub, expected) => {
    expect(hover_plan(sub_key, open_sub)).toEqual(expected);
  });
});
