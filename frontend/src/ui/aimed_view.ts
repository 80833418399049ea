// Where a scroll the engine makes by itself lands past a long list: an element brought into view by
// a script, by Tab, by a search in the page. The engine fixes where in pixels to go when it sets
// out (and WebKitGTK has no scroll anchoring to move that place with the page), while the list's
// lines, drawn and measured as the view passes them, make the list taller or shorter on the way
// and move all that follows it. A list that changes height while nobody scrolls (a row whose
// picture came) moves what the view showed past it the same way.

/** The list's top and bottom edges below the view's top edge. */
export interface ListEdges {
  top: number;
  bottom: number;
}

/**
 * How far to scroll on, once such a scroll stands still, to show what it aimed at: as far as the
 * list grew since the scroll set out (`grown`, negative when it shrank), when what it aimed at lay
 * past the list, that is when the view it aimed at began inside the list or below it and showed
 * the list's end as it stood then; else 0 (what lies inside the list or above it did not move with
 * the whole of it).
 */
export function aimed_shift(list: ListEdges, grown: number, viewHeight: number): number {
  if (Math.abs(grown) < 1 || list.top >= 0) return 0;
  return list.bottom - grown < viewHeight ? grown : 0;
}
