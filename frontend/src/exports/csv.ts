// CSV as spreadsheets open it: one header line, one line per row, every line ending in a line feed.

export type CsvValue = string | number | boolean | null | undefined;

// A spreadsheet runs a cell that starts with one of these as a formula; a file built from store
// texts (a review title, say) must never carry one. The carriage return is on the list because some
// programs drop it and read the character after it. Spreadsheets also trim white space (the
// no-break space, NEL and line breaks included), NUL and invisible characters (zero-width spaces and
// joiners, the combining grapheme joiner, variation selectors, tag characters, the braille blank,
// direction and Arabic letter marks, Hangul fillers, the byte order mark) off the front on import,
// so those are looked past.
const FORMULA_START =
  /^[\s\0\u0085\u00AD\u034F\u061C\u115F\u1160\u180E\u200B-\u200F\u202A-\u202E\u2060-\u2064\u2066-\u2069\u2800\u3164\uFE00-\uFE0F\uFEFF\uFFA0\u{E0000}-\u{E007F}\u{E0100}-\u{E01EF}]*[=+\-@]|^[\t\r]/u;
const PLAIN_NUMBER = /^-?\d+(\.\d+)?$/;
// A spreadsheet may split lines on semicolons or tabs rather than commas: a cell holding one is
// quoted too. Such a spreadsheet opens a quoted cell only at a cell's start, so each piece after a
// semicolon or tab is a bare cell of its own there, and each piece after a line break (LF, CR or
// CRLF) the first cell of a row of its own: each is guarded like a cell.
const NEEDS_QUOTES = /["\n\r,;\t]|^\s|\s$/;
const LATER_PIECE = /([;\t\n]|\r\n?)([^;\t\r\n]*)/g;

function guarded_piece(text: string): string {
  return FORMULA_START.test(text) && !PLAIN_NUMBER.test(text) ? `'${text}` : text;
}

function guarded(text: string): string {
  return guarded_piece(text).replace(
    LATER_PIECE,
    (_piece, separator: string, piece: string) => separator + guarded_piece(piece),
  );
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

/** Rows another program wrote, written again with every cell guarded, the first line's too: none of
 * it comes from us. */
export function guarded_csv_text(rows: readonly (readonly string[])[]): string {
  return rows.map((row) => `${row.map((value) => cell(value, false)).join(",")}\n`).join("");
}
