// Which tabs of a strip fit beside a "More" button, and where the arrow keys move between them.

/** Room kept for the "More" button once tabs have to go. */
export const MORE_BUTTON_ROOM = 150;
/** The gap between tabs when the strip's own cannot be read. */
export const DEFAULT_TAB_GAP = 4;

export interface TabWidths {
  /** Measured width per position; undefined until that tab was shown once. */
  widths: readonly (number | undefined)[];
  /** Position of the selected tab, or -1. */
  selected: number;
  available: number;
  gap: number;
}

/**
 * The positions to show, in list order: all while any width is unknown or when all fit; otherwise
 * the selected tab and, in order, the tabs that still fit the budget, stopping at the first that
 * does not.
 */
export function shown_tab_positions({ widths, selected, available, gap }: TabWidths): number[] {
  const every = widths.map((_, position) => position);
  const known = widths.filter((width): width is number => width !== undefined);
  if (known.length < widths.length) return every;
  const total = known.reduce((sum, width) => sum + width, 0) + gap * Math.max(0, known.length - 1);
  if (total <= available) return every;

  const budget = available - MORE_BUTTON_ROOM - gap;
  let used = known[selected] ?? 0;
  const shown = new Set<number>([selected]);
  for (const position of every) {
    if (position === selected) continue;
    const width = (known[position] ?? 0) + gap;
    if (used + width > budget) break;
    used += width;
    shown.add(position);
  }
  return every.filter((position) => shown.has(position));
}

export interface StripBox {
  /** The parent's client width minus its padding; the strip's own client width when it has no parent. */
  parent_inner: number;
  /** The strip's left and right padding and borders. */
  strip_edges: number;
}

export function available_tab_width({ parent_inner, strip_edges }: StripBox): number {
  return parent_inner - strip_edges - 2;
}

const STRIP_KEYS = new Set(["ArrowRight", "ArrowLeft", "Home", "End"]);

/** The shown tab a key moves to from `current`, wrapping at the ends; null for keys the strip leaves alone. */
export function tab_after_key(shown: readonly string[], current: string, key: string): string | null {
  if (!STRIP_KEYS.has(key) || shown.length === 0) return null;
  if (key === "Home") return shown[0] ?? null;
  if (key === "End") return shown.at(-1) ?? null;
  const at = shown.indexOf(current);
  const step = key === "ArrowRight" ? 1 : -1;
  if (at === -1) return (step === 1 ? shown[0] : shown.at(-1)) ?? null;
  return shown[(at + step + shown.length) % shown.length] ?? null;
}
