// The rows of a CSV text another program wrote: cells split on commas, quoted cells holding commas,
// line breaks and doubled quotes, lines ending in a line feed or CR LF. As in spreadsheets, a quote
// opens a quoted cell only at the cell's start and counts as a character elsewhere; a quote left
// open takes the rest of the text into its cell.

export function csv_rows(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let cell = "";
  let quoted = false;
  let was_quoted = false;
  let at = 0;
  const end_cell = () => {
    row.push(cell);
    cell = "";
    was_quoted = false;
  };
  const end_row = () => {
    end_cell();
    rows.push(row);
    row = [];
  };
  while (at < text.length) {
    const c = text[at];
    if (quoted) {
      if (c === '"' && text[at + 1] === '"') {
        cell += '"';
        at += 2;
        continue;
      }
      if (c === '"') quoted = false;
      else cell += c;
      at += 1;
      continue;
    }
    if (c === '"' && cell === "" && !was_quoted) {
      quoted = true;
      was_quoted = true;
    } else if (c === ",") end_cell();
    else if (c === "\n" || (c === "\r" && text[at + 1] === "\n")) {
      end_row();
      if (c === "\r") at += 1;
    } else cell += c;
    at += 1;
  }
  if (cell !== "" || row.length > 0 || was_quoted) end_row();
  return rows;
}
