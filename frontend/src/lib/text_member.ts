/** A text member of a value the host handed over, or null when the value has no such text. */
export function text_member(value: unknown, name: string): string | null {
  const member = typeof value === "object" && value !== null ? (value as Record<string, unknown>)[name] : undefined;
  return typeof member === "string" ? member : null;
}
