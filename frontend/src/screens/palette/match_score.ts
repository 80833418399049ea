// How well a typed query fits a text: its characters in order, with runs of adjacent characters
// and starts of words counting most, and shorter texts winning a tie.

const WORD_BREAKS = new Set(["/", "·", ".", "-"]);

function starts_word(text: readonly string[], at: number): boolean {
  if (at === 0) return true;
  const before = text[at - 1] ?? "";
  return WORD_BREAKS.has(before) || /\s/.test(before);
}

/** The score of the query on the text; 0 for a blank query, -1 when the text does not hold the query's characters in order. */
export function match_score(query: string, text: string): number {
  const wanted = Array.from(query.trim().toLowerCase());
  if (wanted.length === 0) return 0;
  const chars = Array.from(text.toLowerCase());
  let score = 0;
  let previous = -1;
  let run = 0;
  for (const char of wanted) {
    const at = chars.indexOf(char, previous + 1);
    if (at < 0) return -1;
    run = at === previous + 1 ? run + 1 : 0;
    score += 1 + 2 * run + (starts_word(chars, at) ? 3 : 0);
    previous = at;
  }
  return score - 0.01 * chars.length;
}
