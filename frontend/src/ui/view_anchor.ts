// What the view of a long list's scrolling box shows first, kept in place while the list's window
// moves: lines drawn in place of a gap, or gaps given another height once more lines are measured,
// change the height of the list above the view. WebKitGTK has no scroll anchoring of its own (and
// the style sheet turns Chromium's off, so the two behave alike), so without this a jump past the
// list, or to a line in it, would land wherever the list's new height pushed its target.
import { scroll_box_by, scroll_box_to } from "./own_scrolls";

export type ViewAnchor = (
  /** The box scrolled to its end (a drag of the scroll bar to the end, the End key): it stays there. */
  | { kind: "end"; box: HTMLElement; scrollTop: number }
  /**
   * The first thing in view, at `top` below the view's top edge, `height` tall: the list's end when
   * it ends above the view.
   */
  | { kind: "at"; box: HTMLElement; scrollTop: number; element: Element; edge: "top" | "bottom"; top: number; height: number }
) & {
  /** How tall the list was then: what changed before is not the anchor's to put right. */
  listHeight: number;
};

function view_top(box: HTMLElement): number {
  return box.getBoundingClientRect().top + box.clientTop;
}

/** The anchor of `box`'s view while `list`, inside it, changes; null when none of the list lies above the view. */
export function view_anchor(list: HTMLElement, box: HTMLElement | null): ViewAnchor | null {
  if (!box) return null;
  const top = view_top(box);
  const bounds = list.getBoundingClientRect();
  if (bounds.top >= top) return null;
  const { scrollTop } = box;
  const listHeight = bounds.height;
  if (scrollTop > 0 && scrollTop + box.clientHeight >= box.scrollHeight - 1) return { kind: "end", box, scrollTop, listHeight };
  if (bounds.bottom <= top) return { kind: "at", box, scrollTop, element: list, edge: "bottom", top: bounds.bottom - top, height: 0, listHeight };
  const bottom = top + box.clientHeight;
  for (const child of list.children) {
    if (child.classList.contains("line-gap")) continue;
    const place = child.getBoundingClientRect();
    if (place.bottom > top && place.top < bottom) return { kind: "at", box, scrollTop, element: child, edge: "top", top: place.top - top, height: place.height, listHeight };
  }
  return null;
}

/** Whether the box, scrolled to `top` before, was pulled back to the end of a page grown shorter: nobody scrolled it. */
export function pulled_back(box: HTMLElement, top: number): boolean {
  return box.scrollTop < top && box.scrollTop >= box.scrollHeight - box.clientHeight - 1;
}

/**
 * Scrolls the box so that its anchor is where it was, once the list has changed; not when the box
 * scrolled in the meantime: a smooth scroll under way, which a scroll of ours would stop short.
 * Tells whether it did.
 */
export function keep_anchor(anchor: ViewAnchor): boolean {
  const { box } = anchor;
  if (box.scrollTop !== anchor.scrollTop && !pulled_back(box, anchor.scrollTop)) return false;
  place_anchor(anchor);
  return true;
}

/**
 * Scrolls the box so that its anchor is where it was, whatever moved the box since: the window
 * changed size, and the box kept its scroll position in pixels (or lost some of it where the page
 * grew shorter). An item that changed height keeps the same share of it above the view's top edge,
 * so the item first in view stays first.
 */
export function place_anchor(anchor: ViewAnchor): void {
  const { box } = anchor;
  if (anchor.kind === "end") {
    scroll_box_to(box, box.scrollHeight);
    return;
  }
  if (!anchor.element.isConnected) return;
  const place = anchor.element.getBoundingClientRect();
  const above = anchor.edge === "top" && anchor.top < 0 && anchor.height > 0 ? (anchor.top / anchor.height) * place.height : anchor.top;
  const moved = (anchor.edge === "top" ? place.top : place.bottom) - view_top(box) - above;
  if (Math.abs(moved) >= 1) scroll_box_by(box, moved);
}
