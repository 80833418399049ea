import { describe, expect, it } from "vitest";
import { wrapped_focus } from "../../src/ui/focus_trap";
import { meter_percent } from "../../src/ui/meter";
import { modifier_label } from "../../src/ui/modifier_label";
import { mono_icon_background } from "../../src/ui/mono_icon";
import { delta_mark, delta_text } from "../../src/ui/stat_delta";
import { name_hue } from "../../src/lib/names";

describe("modifier_label", () => {
  it.each([
    ["MacIntel", "⌘"],
    ["iPhone", "⌘"],
    ["iPad", "⌘"],
    ["Win32", "Ctrl"],
    ["Linux x86_64", "Ctrl"],
    ["", "Ctrl"],
  ])("names the modifier of %j as %s", (platform, label) => {
    expect(modifier_label(platform)).toBe(label);
  });
});

describe("a stat's delta", () => {
  it.each([
    [5, false, "up"],
    [-5, false, "down"],
    [5, true, "down"],
    [-5, true, "up"],
    [0, false, null],
    [0, true, null],
    [null, false, null],
    [undefined, true, null],
    [Number.NaN, false, null],
  ] as const)("marks %s (inverted: %s) as %s", (delta, invert, mark) => {
    expect(delta_mark(delta, invert)).toBe(mark);
  });

  it.each([
    [3, "+3"],
    [-3, "-3"],
    [0, "0"],
  ])("writes %s as %s", (delta, text) => {
    expect(delta_text(delta, String)).toBe(text);
  });
});

describe("meter_percent", () => {
  it.each([
    [0.5, 50],
    [0.1234, 12.3],
    [1.7, 100],
    [-0.2, 0],
    [Number.POSITIVE_INFINITY, 100],
    [Number.NaN, 0],
    [null, 0],
  ])("fills a meter for %s to %s %%", (share, percent) => {
    expect(meter_percent(share)).toBe(percent);
  });
});

describe("mono_icon_background", () => {
  it("runs from the name's hue to 40 degrees on, wrapping past 359", () => {
    const name = Array.from({ length: 1000 }, (_, n) => `App ${n}`).find((candidate) => name_hue(candidate) >= 330);
    if (name === undefined) throw new Error("no sample name with a hue of 330 or more");
    const hue = name_hue(name);
    expect(mono_icon_background(name)).toBe(`linear-gradient(135deg, hsl(${hue} 72% 58%), hsl(${hue - 320} 70% 44%))`);
  });
});

describe("wrapped_focus", () => {
  it.each([
    ["Tab on the last control goes to the first", 3, 2, false, 0],
    ["Shift+Tab on the first goes to the last", 3, 0, true, 2],
    ["Tab from the dialog itself goes to the first", 3, -1, false, 0],
    ["Shift+Tab from the dialog itself goes to the last", 3, -1, true, 2],
    ["Tab in the middle is the browser's", 3, 1, false, null],
    ["Shift+Tab in the middle is the browser's", 3, 1, true, null],
    ["a dialog without controls keeps the focus", 0, -1, false, -1],
  ] as const)("%s", (_case, count, current, backwards, target) => {
    expect(wrapped_focus(count, current, backwards)).toBe(target);
  });
});
