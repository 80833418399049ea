// The first character of a text as a reader sees it: an emoji with its skin tone, a flag, a letter
// with its combining marks, never half of a pair of UTF-16 units.

const segmenter = new Intl.Segmenter(undefined, { granularity: "grapheme" });

/** The text's first grapheme; undefined for an empty text. */
export function first_character(text: string): string | undefined {
  for (const { segment } of segmenter.segment(text)) return segment;
  return undefined;
}
