// How a figure's change is written and marked. "up" means good news: for a figure where less is
// better (crashes, refunds) the caller inverts, so a fall is marked "up".

export type DeltaMark = "up" | "down";

export function delta_mark(delta: number | null | undefined, invert = false): DeltaMark | null {
  if (delta === null || delta === undefined || delta === 0 || Number.isNaN(delta)) return null;
  return delta > 0 !== invert ? "up" : "down";
}

/** The change with its sign: "+" before a rise; a fall keeps the number format's own minus. */
export function delta_text(delta: number, format: (value: number) => string): string {
  return delta > 0 ? `+${format(delta)}` : format(delta);
}
