// The progress lines a running write panel keeps: the newest ones only, blank lines never.

/** `lines` with `line` appended and only the last `keep` kept; a blank line changes nothing. */
export function with_progress_line(lines: readonly string[], line: unknown, keep: number): readonly string[] {
  if (typeof line !== "string" || line.trim() === "") return lines;
  const next = [...lines, line];
  return next.length > keep ? next.slice(next.length - keep) : next;
}
