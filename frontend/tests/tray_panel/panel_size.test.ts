import { describe, expect, it } from "vitest";
import { size_to_report } from "../../src/tray_panel/panel_size";

describe("size_to_report", () => {
  it.each([
    ["whole pixels are reported as they are", { width: 260, height: 300 }, null, { width: 260, height: 300 }],
    ["fractions are rounded up", { width: 260.2, height: 300.01 }, null, { width: 261, height: 301 }],
    ["a narrow panel reports the least width", { width: 120, height: 80 }, null, { width: 230, height: 80 }],
    ["a wide or tall panel reports the bounds", { width: 512.5, height: 2000 }, null, { width: 380, height: 860 }],
    ["the size already reported is not sent again", { width: 259.4, height: 299.9 }, { width: 260, height: 300 }, null],
    ["a new height is sent", { width: 260, height: 120 }, { width: 260, height: 300 }, { width: 260, height: 120 }],
  ])("%s", (_, measured, last, expected) => {
    expect(size_to_report(measured, last)).toEqual(expected);
  });
});
