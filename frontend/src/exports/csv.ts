// CSV as spreadsheets open it: one header line, one line per row, every line ending in a line feed.

export type CsvValue = string | number | boolean | null | undefined;

// A spreadsheet runs a cell that starts with one of these as a formula; a file built from store
// texts (a review title, say) must never carry one. The carriage return is on the list because some
// programs drop it and read the character after it.
const FORMULA_START = /^[=+\-@\t\r]/;
const PLAIN_NUMBER = /^-?\d+(\.\d+)?$/;
const NEEDS_QUOTES = /["\n\r,]|^\s|\s$/;

function guarded(text: string): string {
  return FORMULA_START.test(text) && !PLAIN_NUMBER.test(text) ? `'${text}` : text;
}

function quoted(text: string): string {
  return NEEDS_QUOTES.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

function cell(value: CsvValue, header: boolean): string {
  if (value === null || value === undefined) return "";
  if (typeof value !== "string") return String(value);
  return quoted(header ? value : guarded(value));
}

export function csv_text(header: readonly string[], rows: readonly (readonly CsvValue[])[]): string {
  const lines = [header.map((name) => cell(name, true)), ...rows.map((row) => row.map((value) => cell(value, false)))];
  return lines.map((cells) => `${cells.join(",")}\n`).join("");
}
