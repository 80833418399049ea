// Pieces of the listing checks' patterns. A "word" here is delimited by letters and digits of any
// script, so a match inside "bestseller" or "iOS17" does not count while one next to "#" or "!" does.
export const WORD_START = String.raw`(?<![\p{L}\p{N}])`;
export const WORD_END = String.raw`(?![\p{L}\p{N}])`;

/** A pattern that matches one of the alternatives as a whole word. */
export function as_words(alternatives: string, flags: string): RegExp {
  return new RegExp(`${WORD_START}(?:${alternatives})${WORD_END}`, flags);
}

/** A text as a pattern that matches it literally. */
export function escape_pattern(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}
