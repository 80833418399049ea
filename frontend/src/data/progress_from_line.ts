// A count in a tool's output line, for the progress bar of its job toast: bytes of a download,
// a percentage, or items of a batch ("image 3/12", "[3/12]").

export interface JobProgress {
  done: number;
  total: number;
}

const MEGABYTE = 1_048_576;
const MEGABYTES = /(\d+(?:\.\d+)?)\s*\/\s*(\d+(?:\.\d+)?)\s*MB\b/;
const PERCENT = /\((\d{1,3})%\)/;
const ITEMS = /\b(?:part|item|image|shot|frame)s?\s+(\d+)\s*\/\s*(\d+)/i;
const BRACKETED = /\[\s*(\d+)\s*\/\s*(\d+)\s*\]/;

function pair(match: RegExpExecArray | null, scale = 1): JobProgress | null {
  if (!match) return null;
  const done = Number(match[1]);
  const total = Number(match[2]);
  if (!(total > 0) || done > total) return null;
  return { done: Math.round(done * scale), total: Math.round(total * scale) };
}

export function progress_from_line(line: string): JobProgress | null {
  const bytes = pair(MEGABYTES.exec(line), MEGABYTE);
  if (bytes) return bytes;
  const percent = PERCENT.exec(line);
  if (percent && Number(percent[1]) <= 100) return { done: Number(percent[1]), total: 100 };
  return pair(ITEMS.exec(line)) ?? pair(BRACKETED.exec(line));
}
