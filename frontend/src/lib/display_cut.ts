// Labels, codes and names from tool answers are drawn on one line: a mebibyte of one takes seconds to
// lay out, and nobody reads past its first few hundred characters. Only what is drawn is cut; what is
// written back, compared, keyed or sent to the tool keeps the whole text.

/** Longest label drawn: wider than any window, short enough to lay out at once. */
export const DISPLAY_CUT = 300;

const is_high_surrogate = (unit: number) => unit >= 0xd800 && unit <= 0xdbff;

/**
 * The label as drawn: a short text whole, a long one as its start and an ellipsis (never half a
 * character); anything but a text (an element, a number, nothing) as it is.
 */
export function display_cut(label: string, limit?: number): string;
export function display_cut<T>(label: T, limit?: number): T | string;
export function display_cut(label: unknown, limit = DISPLAY_CUT): unknown {
  if (typeof label !== "string" || label.length <= limit) return label;
  const end = is_high_surrogate(label.charCodeAt(limit - 1)) ? limit - 1 : limit;
  return `${label.slice(0, end)}…`;
}
