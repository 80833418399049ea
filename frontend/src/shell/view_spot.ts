// Where the person is on the page: how far the content is scrolled and which element has the focus.
// A shell drawn anew (in another language) has the same tree with other texts, so the focused
// element is found again by its place in the tree.

export interface ViewSpot {
  scroll_top: number;
  /** Child indices from the root down to the focused element; null when the focus was elsewhere. */
  focus_path: number[] | null;
  focus_tag: string;
  /** How far below the content's top edge the focused element was, when it was inside the content. */
  focus_offset: number | null;
}

function path_from(root: Element, element: Element): number[] | null {
  const path: number[] = [];
  for (let node = element; node !== root; ) {
    const parent = node.parentElement;
    if (parent === null) return null;
    path.unshift(Array.prototype.indexOf.call(parent.children, node));
    node = parent;
  }
  return path;
}

function element_at(root: Element, path: readonly number[]): Element | null {
  let node: Element | null = root;
  for (const index of path) node = node?.children[index] ?? null;
  return node;
}

const top_below = (element: Element, content: Element) => element.getBoundingClientRect().top - content.getBoundingClientRect().top;

export function take_view_spot(root: Element, content: HTMLElement): ViewSpot {
  const focused = document.activeElement;
  const inside = focused !== null && focused !== root && root.contains(focused);
  return {
    scroll_top: content.scrollTop,
    focus_path: inside ? path_from(root, focused) : null,
    focus_tag: inside ? focused.tagName : "",
    focus_offset: inside && content.contains(focused) ? top_below(focused, content) : null,
  };
}

/**
 * Scrolls the content as it was and gives the focus back. The texts of another language have other
 * heights, so the focused element is brought back to where it was on the screen, which keeps the
 * control just used under the pointer.
 */
export function restore_view_spot(root: Element, content: HTMLElement, spot: ViewSpot): void {
  // At once: the content may scroll smoothly, which would show the way from the top.
  content.scrollTo({ top: spot.scroll_top, behavior: "instant" });
  const found = spot.focus_path === null ? null : element_at(root, spot.focus_path);
  if (!(found instanceof HTMLElement) || found.tagName !== spot.focus_tag) return;
  found.focus({ preventScroll: true });
  if (spot.focus_offset !== null && content.contains(found)) {
    content.scrollBy({ top: top_below(found, content) - spot.focus_offset, behavior: "instant" });
  }
}
