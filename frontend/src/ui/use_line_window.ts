// A long list drawn a window at a time (see line_window.ts): it follows the scrolling element the
// list sits in, the list's width (how many items make a line) and the height of a drawn line, and
// keeps the line with the keyboard focus and its neighbours drawn, so a focused item never vanishes
// under the keys and the next one is there for Tab.
import type { RefObject } from "preact";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { same_data } from "../lib/same_data";
import { line_window, type WindowPart } from "./line_window";

/**
 * Lists of tool data up to this long are drawn whole (a screenful or two, laid out at once); longer
 * ones a window at a time.
 */
export const WHOLE_LIST = 50;

export interface LineMetrics {
  /** A line's height with the gap that follows it. */
  height: number;
  /** How many items make one line. */
  perLine: number;
  /** The space between two lines, part of `height`. */
  gap: number;
}

/**
 * One line per drawn child of `list` other than the gaps, at their mean height: lines that differ by
 * a wrapped text place the gaps well enough. Null until a line is drawn.
 */
export function mean_line_metrics(list: HTMLElement): LineMetrics | null {
  const lines = [...list.children].filter((child): child is HTMLElement => child instanceof HTMLElement && !child.classList.contains("line-gap"));
  if (lines.length === 0) return null;
  let height = 0;
  for (const line of lines) height += line.offsetHeight;
  return { height: height / lines.length, perLine: 1, gap: 0 };
}

export interface LineWindow<E extends HTMLElement> {
  listRef: RefObject<E>;
  /** Runs of lines and gaps, counted in lines; items are numbered line by line. */
  parts: WindowPart[];
  metrics: LineMetrics;
  onFocusIn(event: FocusEvent): void;
  onFocusOut(event: FocusEvent): void;
}

function scroller_of(element: HTMLElement): HTMLElement | null {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    // A box that only scrolls sideways (a wide table's) computes its overflow-y as "auto" too.
    if (/(auto|scroll|overlay)/.test(getComputedStyle(parent).overflowY) && parent.scrollHeight > parent.clientHeight) return parent;
  }
  return null;
}

function view_of(list: HTMLElement, scroller: HTMLElement | null): { top: number; height: number } {
  const top = list.getBoundingClientRect().top;
  if (!scroller) return { top, height: window.innerHeight };
  return { top: top - scroller.getBoundingClientRect().top - scroller.clientTop, height: scroller.clientHeight };
}

/** The same items in the same order: a list made anew of rows that kept their identity. */
function same_items(before: readonly unknown[], now: readonly unknown[]): boolean {
  return before === now || (before.length === now.length && before.every((item, at) => item === now[at]));
}

export interface LineWindowOptions<E extends HTMLElement> {
  items: readonly unknown[];
  /** Until a line is drawn and measured. */
  estimate: LineMetrics;
  measure(list: E): LineMetrics | null;
  /** The number of the item an element that took the focus belongs to, or -1. */
  itemOf(element: Element): number;
  /**
   * An item kept drawn with its neighbours while no item holds the focus: the chosen one of a list
   * that keeps the focus itself (a list box and its active descendant).
   */
  chosen?: number | null;
}

/** Follows whatever moves or resizes the list's view: a scroll of any box, the window, the list's own size. */
function useViewChanges(listRef: RefObject<HTMLElement>, follow: { readonly current: () => void }): void {
  useEffect(() => {
    const list = listRef.current;
    if (!list) return;
    const on_change = () => follow.current();
    // Scroll events do not bubble; caught on their way down, they come from whichever box scrolls.
    document.addEventListener("scroll", on_change, { capture: true, passive: true });
    window.addEventListener("resize", on_change);
    const observer = new ResizeObserver(on_change);
    observer.observe(list);
    return () => {
      document.removeEventListener("scroll", on_change, { capture: true });
      window.removeEventListener("resize", on_change);
      observer.disconnect();
    };
  }, []);
}

/**
 * When the list first shows or its items change (a keystroke in a search), the lines in view are
 * drawn at once and those in the margins once that frame is painted (`narrow` until then): they are
 * out of sight, and building them with the rest would double the work before the frame (a hand-over
 * of hundreds of apps, a keystroke). When the list first shows, its first and last items far from
 * the view come with the margins too (`first_showing`): a list handed over with hundreds of apps
 * would otherwise build cards out of sight in the frame that shows it. Not after its items change:
 * Tab from the search box must find the first item at once.
 */
function useNarrowing(items: readonly unknown[], follow: { readonly current: () => void }) {
  const shown_items = useRef(items);
  const narrow = useRef(true);
  if (!same_items(shown_items.current, items)) narrow.current = true;
  shown_items.current = items;
  const first_showing = useRef(true);
  // The margins come in the frame after the one that draws the lines in view. Not from an effect
  // alone: Preact runs a component's pending effects early when it draws again before the frame,
  // as the list does once placed, which would build the margins with the rest.
  const widening = useRef<number | null>(null);
  useEffect(() => {
    if (!narrow.current || widening.current !== null) return;
    widening.current = requestAnimationFrame(() => {
      widening.current = requestAnimationFrame(() => {
        widening.current = null;
        narrow.current = false;
        first_showing.current = false;
        follow.current();
      });
    });
  });
  useEffect(
    () => () => {
      if (widening.current !== null) cancelAnimationFrame(widening.current);
    },
    [],
  );
  return { narrow, first_showing };
}

/** Lines within one view's height of the view are drawn too: a quick scroll or a Tab finds them there. */
export function useLineWindow<E extends HTMLElement>({ items, estimate, measure, itemOf, chosen = null }: LineWindowOptions<E>): LineWindow<E> {
  const count = items.length;
  const listRef = useRef<E>(null);
  const [, redraw] = useState(0);
  // Nothing but the lines with the focus is drawn before the list is placed: a guess would make
  // items only to take them away (the list is drawn again, before the frame is painted, once placed).
  const view = useRef({ top: Number.POSITIVE_INFINITY, height: 0 });
  const metrics = useRef(estimate);
  const keep = useRef<number | null>(null);
  const drawn = useRef<WindowPart[]>([]);
  const follow = useRef(() => {});
  const { narrow, first_showing } = useNarrowing(items, follow);

  const window_now = () => {
    const { height, perLine } = metrics.current;
    const lines = Math.ceil(count / Math.max(1, perLine));
    const { top, height: viewHeight } = view.current;
    const margin = narrow.current ? 0 : viewHeight;
    const kept = keep.current ?? (chosen === null || chosen < 0 ? null : Math.floor(chosen / Math.max(1, perLine)));
    return line_window({ lines, lineHeight: Math.max(1, height), top, viewHeight, margin, keep: kept, edges: !first_showing.current });
  };
  follow.current = () => {
    const list = listRef.current;
    if (!list) return;
    view.current = view_of(list, scroller_of(list));
    const measured = measure(list);
    const before = metrics.current;
    // Lines differ by a pixel or two; following each would move the window back and forth.
    if (measured && (measured.perLine !== before.perLine || Math.abs(measured.height - before.height) > 2)) metrics.current = measured;
    if (!same_data(window_now(), drawn.current)) redraw((tick) => tick + 1);
  };

  useLayoutEffect(() => follow.current());
  useViewChanges(listRef, follow);

  const onFocusIn = (event: FocusEvent) => {
    const index = event.target instanceof Element ? itemOf(event.target) : -1;
    keep.current = index >= 0 ? Math.floor(index / Math.max(1, metrics.current.perLine)) : null;
    // Drawn before the next key arrives: the scroll that brings the item into view comes a frame later.
    follow.current();
  };
  const onFocusOut = (event: FocusEvent) => {
    const next = event.relatedTarget;
    if (next instanceof Node && !listRef.current?.contains(next)) keep.current = null;
  };

  drawn.current = window_now();
  return { listRef, parts: drawn.current, metrics: metrics.current, onFocusIn, onFocusOut };
}
