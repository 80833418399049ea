// Sentences made into one text. A message from elsewhere (git's, the system's) may end its sentence
// itself or not; each part gets exactly one mark at its end.

const SENTENCE_END = /[.!?…]$/u;

/** The non-empty parts, each ended with a full stop unless it ends with a mark of its own. */
export function join_sentences(parts: readonly string[]): string {
  return parts
    .map((part) => part.trim())
    .filter((part) => part.length > 0)
    .map((part) => (SENTENCE_END.test(part) ? part : `${part}.`))
    .join(" ");
}
