// The colour an app icon is known by: the hue of its pixels, weighted towards the saturated,
// opaque ones, so a white tile or a grey outline does not wash out the brand colour.

/** Below this total weight an image has too little colour to speak for itself. */
const MIN_WEIGHT = 0.5;
/** A mean colour whose channels differ by less than this is grey. */
const MIN_SPREAD = 1;

/**
 * The hue in whole degrees (0 to 359) of RGBA pixel data (four bytes a pixel, as a canvas gives
 * it), or null when the image is grey, transparent or too faint to have one.
 */
export function image_hue(pixels: ArrayLike<number>): number | null {
  let total = 0;
  let red = 0;
  let green = 0;
  let blue = 0;
  for (let offset = 0; offset + 3 < pixels.length; offset += 4) {
    const r = pixels[offset] as number;
    const g = pixels[offset + 1] as number;
    const b = pixels[offset + 2] as number;
    const alpha = pixels[offset + 3] as number;
    const weight = ((Math.max(r, g, b) - Math.min(r, g, b)) / 255) * (alpha / 255);
    total += weight;
    red += r * weight;
    green += g * weight;
    blue += b * weight;
  }
  if (total < MIN_WEIGHT) return null;
  return rgb_hue(red / total, green / total, blue / total);
}

function rgb_hue(r: number, g: number, b: number): number | null {
  const max = Math.max(r, g, b);
  const spread = max - Math.min(r, g, b);
  if (spread < MIN_SPREAD) return null;
  let sector: number;
  if (max === r) sector = ((g - b) / spread + 6) % 6;
  else if (max === g) sector = (b - r) / spread + 2;
  else sector = (r - g) / spread + 4;
  // 359.6° rounds to 360°, which is red again.
  return Math.round(sector * 60) % 360;
}
