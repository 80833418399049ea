import { describe, expect, it } from "vitest";
import { image_hue } from "../../src/ui/image_hue";

type Pixel = readonly [number, number, number, number];

/** A 16 × 16 image's RGBA bytes, as a canvas gives them, from pixel runs [pixel, count]. */
function image(...runs: [Pixel, number][]): Uint8ClampedArray {
  const bytes = runs.flatMap(([pixel, count]) => Array.from({ length: count }, () => [...pixel]).flat());
  expect(bytes.length).toBe(16 * 16 * 4);
  return new Uint8ClampedArray(bytes);
}

const ALL = 256;
const RED: Pixel = [230, 40, 40, 255];
const GREEN: Pixel = [30, 200, 60, 255];
const BLUE: Pixel = [40, 80, 240, 255];
const WHITE: Pixel = [255, 255, 255, 255];
const GREY: Pixel = [128, 128, 128, 255];
const CLEAR: Pixel = [0, 0, 0, 0];

describe("image_hue", () => {
  it.each<[string, Uint8ClampedArray, number]>([
    ["a red icon", image([RED, ALL]), 0],
    ["a green icon", image([GREEN, ALL]), 131],
    ["a blue icon", image([BLUE, ALL]), 228],
    ["a magenta just short of red rounds over to 0", image([[255, 0, 2, 255], ALL]), 0],
    // The white tile carries no weight, so a small logo on it decides the colour.
    ["a blue logo on a large white tile", image([WHITE, 240], [BLUE, 16]), 228],
    ["colour on transparent edges", image([CLEAR, 200], [GREEN, 56]), 131],
  ])("gives %s its hue", (_, pixels, hue) => {
    expect(image_hue(pixels)).toBe(hue);
  });

  it.each<[string, Uint8ClampedArray]>([
    ["a grey icon", image([GREY, 128], [WHITE, 64], [[20, 20, 20, 255], 64])],
    ["a fully transparent image", image([CLEAR, ALL])],
    // Colour that is nearly invisible: its weight stays under one half.
    ["a red icon at 1 % opacity", image([[255, 0, 0, 1], 100], [CLEAR, 156])],
    // Red and cyan in equal weight average to grey.
    ["colours that cancel out", image([[255, 0, 0, 255], 128], [[0, 255, 255, 255], 128])],
  ])("has no hue of its own for %s", (_, pixels) => {
    expect(image_hue(pixels)).toBeNull();
  });

  it("weighs a pixel by its opacity, so many faint red pixels lose to fewer solid blue ones", () => {
    // Counted alike, the red would win (a hue near 350); weighted, the blue stays blue.
    const faint_red: Pixel = [255, 0, 0, 10];
    const hue = image_hue(image([faint_red, 200], [BLUE, 56]));
    expect(hue).toBeGreaterThan(228);
    expect(hue).toBeLessThan(250);
  });
});
