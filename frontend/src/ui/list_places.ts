// Where the page's long lists stand, for a page drawn anew (in another language) to show the same
// items first: each list drawn a window at a time tells the lines it measured and which of its items
// is first in its view; the list drawn anew takes those lines' height for its own until it measures
// its own (so the page is as tall as before and the view can go back where it was) and brings the
// item back first into view. Kept by the list's element, which the page drawn anew has in the same
// place of its tree.
import type { LineMetrics } from "./line_heights";

/** An item of a list and the share of its height above the view's top edge. */
export interface ListPlace {
  index: number;
  share: number;
}

/** Where a list stands. */
export interface ListStand {
  metrics: LineMetrics;
  /** The item first in view; null while the view lies outside the list. */
  place: ListPlace | null;
}

export interface PlacedList {
  stand(): ListStand;
  /** Takes the lines' height of a list drawn before, and scrolls its box to show the item first once drawn. */
  take_over(metrics: LineMetrics, place: ListPlace | null): void;
}

const lists = new Map<Element, PlacedList>();

/** Makes the list known by its element; the returned function forgets it. */
export function place_list(element: Element, list: PlacedList): () => void {
  lists.set(element, list);
  return () => {
    if (lists.get(element) === list) lists.delete(element);
  };
}

/** Each list inside `root`, where it stands. */
export function list_stands(root: Element): { element: Element; stand: ListStand }[] {
  return [...lists].flatMap(([element, list]) => (root.contains(element) ? [{ element, stand: list.stand() }] : []));
}

/** Hands the list at `element`, when one is there, where a list stood before (`place` null: its lines only). */
export function take_over_stand(element: Element, metrics: LineMetrics, place: ListPlace | null): void {
  lists.get(element)?.take_over(metrics, place);
}
