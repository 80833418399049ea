// The pieces every Markdown report is written with.

export type MarkdownValue = string | number | null | undefined;

/** A text as one table cell: a "|" would end the cell and a line break the row. */
export function markdown_cell(value: MarkdownValue): string {
  if (value === null || value === undefined) return "";
  return String(value).replaceAll("|", "\\|").replace(/\r\n|\r|\n/g, " ");
}

/** One table line of cells already escaped. */
export function markdown_row(cells: readonly string[]): string {
  return `| ${cells.join(" | ")} |`;
}

export function markdown_table(header: readonly string[], rows: readonly (readonly MarkdownValue[])[]): string {
  if (rows.length === 0) return "_none_\n";
  const lines = [
    markdown_row(header.map(markdown_cell)),
    markdown_row(header.map(() => "---")),
    ...rows.map((row) => markdown_row(row.map(markdown_cell))),
  ];
  return `${lines.join("\n")}\n`;
}

/** A fraction (0.0109) as a report writes it ("1.09 %"), the same in every page language. */
export function report_percent(value: number | null | undefined, digits = 2): string {
  if (typeof value !== "number" || !Number.isFinite(value)) return "–";
  return `${(value * 100).toFixed(digits)} %`;
}

