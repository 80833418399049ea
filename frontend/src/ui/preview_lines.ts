// Which lines of a dry run's printed output the preview dialog shows: the lines that describe a
// change when the tool printed any, else the end of the output, where tools put their summary.

const PREVIEW_LINES = 14;

export interface PreviewLines {
  shown: string[];
  /** Lines left out: further change lines, or the lines before the last ones shown. */
  more: number;
}

const CHANGE_MARK = /^\s*[+\-~*] /;
const CHANGE_WORDS = ["would", "create", "update", "delete", "change", "set "];

export function is_change_line(line: string): boolean {
  if (CHANGE_MARK.test(line) || line.includes("→") || line.includes("->")) return true;
  const lower = line.toLowerCase();
  return CHANGE_WORDS.some((word) => lower.includes(word));
}

export function preview_lines(output: string | null | undefined): PreviewLines {
  const lines = (output ?? "")
    .split(/\r?\n|\r/)
    .map((line) => line.trimEnd())
    .filter((line) => line.trim() !== "");
  const changes = lines.filter(is_change_line);
  if (changes.length > 0) {
    return { shown: changes.slice(0, PREVIEW_LINES), more: Math.max(0, changes.length - PREVIEW_LINES) };
  }
  return { shown: lines.slice(-PREVIEW_LINES), more: Math.max(0, lines.length - PREVIEW_LINES) };
}
