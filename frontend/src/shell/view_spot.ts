// Where the person is on the page: how far the content is scrolled, which items its long lists show
// first and which element has the focus. A shell drawn anew (in another language) has the same tree
// with other texts, so the lists and the focused element are found again by their place in the tree.
import type { LineMetrics } from "../ui/line_heights";
import { list_stands, take_over_stand, type ListPlace } from "../ui/list_places";

export interface ViewSpot {
  scroll_top: number;
  /** Child indices from the root down to the focused element; null when the focus was elsewhere. */
  focus_path: number[] | null;
  focus_tag: string;
  /** How far below the content's top edge the focused element was, when it was inside the content. */
  focus_offset: number | null;
  /** The long lists scrolled into, by their place in the tree: their texts' heights change with the language. */
  lists: { path: number[]; metrics: LineMetrics; place: ListPlace | null }[];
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
    lists: list_stands(content).flatMap(({ element, stand }) => {
      const path = path_from(root, element);
      return path ? [{ path, ...stand }] : [];
    }),
  };
}

/** Scrolls the content as it was, and the focused element back to where it was on the screen. */
function place_view(content: HTMLElement, spot: ViewSpot, focused: HTMLElement | null): void {
  // At once: the content may scroll smoothly, which would show the way from the top.
  content.scrollTo({ top: spot.scroll_top, behavior: "instant" });
  if (focused && spot.focus_offset !== null && content.contains(focused)) {
    content.scrollBy({ top: top_below(focused, content) - spot.focus_offset, behavior: "instant" });
  }
}

/**
 * Scrolls the content as it was and gives the focus back. The texts of another language have other
 * heights, so the focused element is brought back to where it was on the screen, which keeps the
 * control just used under the pointer; without one in the content, the items a long list showed
 * first are brought back first into view. The long lists drawn anew stand at a guessed height until
 * they take the lines of those before them, in a render of their own that Preact runs in a
 * microtask queued before this one's: then the view is placed again.
 */
export function restore_view_spot(root: Element, content: HTMLElement, spot: ViewSpot): void {
  const found = spot.focus_path === null ? null : element_at(root, spot.focus_path);
  const focused = found instanceof HTMLElement && found.tagName === spot.focus_tag ? found : null;
  focused?.focus({ preventScroll: true });
  place_view(content, spot, focused);
  const by_focus = focused !== null && spot.focus_offset !== null && content.contains(focused);
  let revealing = false;
  for (const { path, metrics, place } of spot.lists) {
    const list = element_at(root, path);
    if (!list) continue;
    take_over_stand(list, metrics, by_focus ? null : place);
    revealing ||= !by_focus && place !== null;
  }
  if (!revealing) queueMicrotask(() => place_view(content, spot, focused));
}
