// Rows made from per-item inputs that keep their identity while their inputs hold the same data,
// so memoised views of a long list draw again only the items that changed.
import { same_data } from "./same_data";

interface Kept<Inputs, Row> {
  inputs: Inputs;
  row: Row;
}

export class KeptRows<Inputs extends readonly unknown[], Row> {
  private kept = new Map<string, Kept<Inputs, Row>>();

  constructor(private readonly make: (...inputs: Inputs) => Row) {}

  /** One row per entry, in order; items no longer listed are forgotten. */
  rows(entries: Iterable<readonly [key: string, inputs: Inputs]>): Row[] {
    const next = new Map<string, Kept<Inputs, Row>>();
    const rows: Row[] = [];
    for (const [key, inputs] of entries) {
      const before = this.kept.get(key);
      const same = before !== undefined && inputs.length === before.inputs.length && inputs.every((input, at) => same_data(input, before.inputs[at]));
      // The new inputs are kept even for an old row: the next comparison is then most often by identity.
      const row = same ? before.row : this.make(...inputs);
      next.set(key, { inputs, row });
      rows.push(row);
    }
    this.kept = next;
    return rows;
  }
}
