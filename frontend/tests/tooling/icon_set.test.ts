import { describe, expect, it } from "vitest";
import { read_icon_set, read_set_svg, type SvgReader } from "../../tooling/icon_set_plugin";

const svg = (body: string) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" fill="currentColor">${body}</svg>`;

describe("the icon set data", () => {
  it("reads each weight from its own file of the set, in regular, fill, bold order", () => {
    const data = read_icon_set({ close: "x" });
    expect(data["close"]).toHaveLength(3);
    const [regular, fill, bold] = data["close"] ?? [];
    expect(new Set([regular?.[0], fill?.[0], bold?.[0]]).size).toBe(3);
    expect(regular).toEqual([/d="([^"]*)"/.exec(read_set_svg("x", "regular"))?.[1]]);
  });

  it("keeps every path of a glyph drawn with several", () => {
    const reader: SvgReader = () => svg('<path d="M0,0Z"/><path d="M1,1Z"/>');
    expect(read_icon_set({ two: "two" }, reader)["two"]?.[2]).toEqual(["M0,0Z", "M1,1Z"]);
  });

  it.each([
    ["a glyph the set does not have", "no-such-glyph-anywhere", read_set_svg, /icon "broken" \(no-such-glyph-anywhere, regular\): the icon set has no such file/],
    ["a circle", "c", () => svg('<circle cx="1" cy="1" r="1"/>'), /only plain <path d="…"> elements.*<circle/],
    ["a path with an opacity", "o", () => svg('<path d="M0,0Z" opacity="0.2"/>'), /only plain <path.*opacity/],
    ["an empty drawing", "e", () => svg(""), /no path to draw/],
  ] as const)("stops the build on %s, naming the icon", (_case, glyph, reader, message) => {
    expect(() => read_icon_set({ broken: glyph }, reader)).toThrow(message);
  });
});
