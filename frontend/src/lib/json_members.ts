// Error texts of the stores often end in a JSON body that is cut, wrapped or followed by more text,
// so its members are found by pattern rather than by parsing the whole text.

/** The text values of the JSON members with one of these names, in text order, escapes undone. */
export function json_text_members(text: string, names: readonly string[]): string[] {
  const pattern = new RegExp(`"(?:${names.join("|")})"\\s*:\\s*"((?:[^"\\\\]|\\\\.)*)"`, "g");
  return [...text.matchAll(pattern)].map((match) => unescape_json(match[1] ?? ""));
}

function unescape_json(raw: string): string {
  try {
    return JSON.parse(`"${raw}"`) as string;
  } catch {
    return raw;
  }
}
