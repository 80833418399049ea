// The tool prints "HH:MM:SS [tag] text" lines; panels show the text alone, without the blank lines.

const STAMP_AND_TAG = /^\d{2}:\d{2}:\d{2} \[[^\]]*\] /;
const STAMP = /^\d{2}:\d{2}:\d{2} /;

/** The tool's output without blank lines and without each line's time stamp and tag. */
export function plain_output(output: string | undefined): string {
  return plain_lines(output).join("\n");
}

export function plain_lines(output: string | undefined): string[] {
  return (output ?? "")
    .split(/\r?\n/)
    .filter((line) => line.trim() !== "")
    .map((line) => line.replace(STAMP_AND_TAG, ""));
}

/** The last line of the plain output, or "" when the tool printed nothing. */
export function plain_last_line(output: string | undefined): string {
  return plain_lines(output).at(-1) ?? "";
}

/** A progress line as a panel lists it: the time stamp goes, the tag stays to tell the sources apart. */
export function progress_line(line: string): string {
  return line.replace(STAMP, "");
}
