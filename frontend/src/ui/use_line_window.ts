// A long list drawn a window at a time (see line_window.ts): it follows the scrolling element the
// list sits in, the list's width (how many items make a line) and the heights of the lines measured
// so far (line_heights.ts), and keeps the line with the keyboard focus and its neighbours drawn, so a
// focused item never vanishes under the keys and the next one is there for Tab. Where the view lies
// among the lines is read from what is drawn (line_spans.ts); what the view shows first stays in
// place while the window moves (view_anchor.ts, use_resting_view.ts), when the window changes size
// and when the page is drawn anew in another language (list_places.ts), and a scroll the engine
// made past the list lands on what it aimed at (aimed_view.ts).
import type { RefObject } from "preact";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { same_data } from "../lib/same_data";
import { record_lines, record_metrics, type LineMetrics, type LineRecord } from "./line_heights";
import { place_list, type ListPlace } from "./list_places";
import { view_lines, type LineSpan } from "./line_spans";
import { scroll_box_by } from "./own_scrolls";
import { next_window, window_slots, type DrawnWindow, type WindowPart, type WindowSlot } from "./line_window";
import { useRestingView } from "./use_resting_view";
import { usePersonMoves, useViewChanges } from "./use_view_changes";
import { place_anchor, view_anchor, type ViewAnchor } from "./view_anchor";

/**
 * Lists of tool data up to this long are drawn whole (a screenful or two, laid out at once); longer
 * ones a window at a time.
 */
export const WHOLE_LIST = 50;

export type { LineMetrics } from "./line_heights";

/** The items of a list as drawn now. */
export interface DrawnElements {
  /** Each drawn item's element, in the order they are drawn. */
  elements: readonly HTMLElement[];
  /** How many items make one line. */
  perLine: number;
  /** The space between two lines. */
  gap: number;
}

const drawn_children = (list: HTMLElement) =>
  [...list.children].filter((child): child is HTMLElement => child instanceof HTMLElement && !child.classList.contains("line-gap"));

/** The drawn children of `list` other than the gaps, for a list of one item a line. */
export function child_elements(list: HTMLElement): DrawnElements | null {
  const elements = drawn_children(list);
  return elements.length === 0 ? null : { elements, perLine: 1, gap: 0 };
}

/** The drawn children of `list` other than the gaps, for a grid that fills as many columns as fit. */
export function grid_elements(list: HTMLElement): DrawnElements | null {
  const elements = drawn_children(list);
  if (elements.length === 0) return null;
  const style = getComputedStyle(list);
  // The computed style lists each column the grid made.
  return { elements, perLine: Math.max(1, style.gridTemplateColumns.split(" ").length), gap: Number.parseFloat(style.rowGap) || 0 };
}

export interface LineWindow<E extends HTMLElement> {
  listRef: RefObject<E>;
  /** Runs of lines and gaps, counted in lines; items are numbered line by line. */
  parts: WindowPart[];
  metrics: LineMetrics;
  onFocusIn(event: FocusEvent): void;
  onFocusOut(event: FocusEvent): void;
}

/** Whole pixels: a width that differs by a fraction is the same width. */
const width_of = (element: HTMLElement) => Math.round(element.getBoundingClientRect().width);

function scroller_of(element: HTMLElement): HTMLElement | null {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    // A box that only scrolls sideways (a wide table's) computes its overflow-y as "auto" too.
    if (/(auto|scroll|overlay)/.test(getComputedStyle(parent).overflowY) && parent.scrollHeight > parent.clientHeight) return parent;
  }
  return null;
}

/** The view's top and bottom edges, in the page's pixels. */
function view_edges(scroller: HTMLElement | null): { top: number; bottom: number } {
  if (!scroller) return { top: 0, bottom: window.innerHeight };
  const top = scroller.getBoundingClientRect().top + scroller.clientTop;
  return { top, bottom: top + scroller.clientHeight };
}

/** What the list draws now: its items' elements and its gaps, each with the lines it holds, from the top. */
function drawn_spans(list: HTMLElement, items: readonly HTMLElement[], slots: readonly WindowSlot[], perLine: number): LineSpan[] {
  const gaps = list.querySelectorAll<HTMLElement>(":scope > .line-gap");
  const spans: LineSpan[] = [];
  let item = 0;
  let gap = 0;
  for (const slot of slots) {
    const element = slot.kind === "gap" ? gaps[gap++] : items[item++];
    if (!element) continue;
    const { top, bottom } = element.getBoundingClientRect();
    const from = slot.kind === "gap" ? slot.line : Math.floor(slot.index / perLine);
    spans.push({ top, bottom, from, to: slot.kind === "gap" ? from + slot.lines : from + 1 });
  }
  return spans.sort((a, b) => a.top - b.top);
}

/** Each drawn item's element by the item's number. */
function drawn_items(items: readonly HTMLElement[], slots: readonly WindowSlot[]): Map<number, HTMLElement> {
  const found = new Map<number, HTMLElement>();
  let at = 0;
  for (const slot of slots) {
    if (slot.kind !== "item") continue;
    const element = items[at++];
    if (element) found.set(slot.index, element);
  }
  return found;
}

/** The item first in view; null while the view lies above the list or the list above it. */
function first_in_view(items: Map<number, HTMLElement>, edges: { top: number }): ListPlace | null {
  let first: ListPlace & { top: number } = { index: -1, share: 0, top: Number.POSITIVE_INFINITY };
  for (const [index, element] of items) {
    const { top, bottom, height } = element.getBoundingClientRect();
    if (bottom > edges.top && top < first.top) first = { index, share: top < edges.top ? (edges.top - top) / Math.max(1, height) : 0, top };
  }
  return first.index >= 0 && first.top - edges.top < 1 ? { index: first.index, share: first.share } : null;
}

/**
 * What the view showed first when its box last stood still: an item of the list, or else the list's
 * end above the view or the box's end; and the widths of the list and the box then.
 */
interface RestingView {
  place: ListPlace | null;
  anchor: ViewAnchor | null;
  listWidth: number;
  boxWidth: number;
}

/** The same items in the same order: a list made anew of rows that kept their identity. */
function same_items(before: readonly unknown[], now: readonly unknown[]): boolean {
  return before === now || (before.length === now.length && before.every((item, at) => item === now[at]));
}

export interface LineWindowOptions<E extends HTMLElement> {
  items: readonly unknown[];
  /** Until a line is drawn and measured. */
  estimate: LineMetrics;
  /** The items drawn in `list` now, in their order; null while it shows none. */
  measure(list: E): DrawnElements | null;
  /** The number of the item an element that took the focus belongs to, or -1. */
  itemOf(element: Element): number;
  /**
   * An item kept drawn with its neighbours while no item holds the focus: the chosen one of a list
   * that keeps the focus itself (a list box and its active descendant).
   */
  chosen?: number | null;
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

/**
 * The mean line of those measured so far; `measure_lines` adds the lines drawn now and tells whether
 * the mean line changed.
 */
function useLineMetrics(items: readonly unknown[], estimate: LineMetrics) {
  const metrics = useRef(estimate);
  // Lines measured at another width (the window's, a language's texts) say nothing of their height now.
  const record = useRef<{ items: readonly unknown[]; width: number; lines: LineRecord | null }>({ items, width: 0, lines: null });
  const measure_lines = (measured: DrawnElements | null, slots: readonly WindowSlot[], width: number): boolean => {
    if (!measured) return false;
    if (!same_items(record.current.items, items) || record.current.width !== width) record.current = { items, width, lines: null };
    const shown = slots.flatMap((slot) => (slot.kind === "item" ? [slot.index] : []));
    const heights = measured.elements.map((element) => element.offsetHeight + measured.gap);
    record.current.lines = record_lines(record.current.lines, shown, { heights, perLine: measured.perLine, gap: measured.gap });
    const mean = record_metrics(record.current.lines);
    const before = metrics.current;
    // Lines differ by a pixel or two; following each would move the window back and forth.
    if (!mean || (mean.perLine === before.perLine && Math.abs(mean.height - before.height) <= 2)) return false;
    metrics.current = mean;
    return true;
  };
  return { metrics, measure_lines };
}

/**
 * Keeps what the view showed first across a change of the list's or its box's width: `settle`
 * notes it each time the box stands still, `put_back` puts it back. `revealing` is the item put
 * back, held drawn and first in view until the box stands still.
 */
function usePlaceAcrossWidths<E extends HTMLElement>(listRef: RefObject<E>, anchor: { current: ViewAnchor | null }, items_drawn: (list: E) => Map<number, HTMLElement>) {
  const resting = useRef<RestingView | null>(null);
  const revealing = useRef<ListPlace | null>(null);
  const settle = useRestingView(listRef, anchor, () => revealing.current !== null, (box) => {
    const list = listRef.current;
    if (!list) return;
    const now = { listWidth: width_of(list), boxWidth: box.clientWidth };
    // A size change not yet followed: what was first in view before it is still to be put back.
    const before = resting.current;
    if (before && (before.listWidth !== now.listWidth || before.boxWidth !== now.boxWidth)) return;
    // An item put back stays the one to put back while the view stays put: of a grid whose lines
    // now hold more cards, another may begin its line.
    const place = revealing.current ?? first_in_view(items_drawn(list), view_edges(box));
    revealing.current = null;
    resting.current = { place, anchor: view_anchor(list, box), ...now };
  });
  /**
   * Puts back what the view showed first before the list or its box changed width: the box keeps
   * its scroll position in pixels over content now of other heights. An item to reveal stays drawn
   * and first in view until the box stands still: lines measured anew at the new width give the
   * gaps above it other heights, which would carry it far out of the window.
   */
  const put_back = (list: E, box: HTMLElement, width: number) => {
    const before = resting.current;
    if (before && (before.listWidth !== width || before.boxWidth !== box.clientWidth)) {
      resting.current = { ...before, listWidth: width, boxWidth: box.clientWidth };
      revealing.current = before.place;
      if (!before.place && before.anchor) {
        place_anchor(before.anchor);
        anchor.current = view_anchor(list, box);
      }
    }
    const place = revealing.current;
    const element = place ? items_drawn(list).get(place.index) : undefined;
    if (!place || !element) return;
    const { top, height } = element.getBoundingClientRect();
    const moved = top + place.share * height - view_edges(box).top;
    if (Math.abs(moved) >= 1) scroll_box_by(box, moved);
    anchor.current = null;
  };
  return { revealing, settle, put_back };
}

/** The line with the keyboard focus, kept drawn while the focus stays within the list. */
function useFocusedLine<E extends HTMLElement>(listRef: RefObject<E>, itemOf: (element: Element) => number, perLine: () => number, follow: { readonly current: () => void }) {
  const keep = useRef<number | null>(null);
  const onFocusIn = (event: FocusEvent) => {
    const index = event.target instanceof Element ? itemOf(event.target) : -1;
    keep.current = index >= 0 ? Math.floor(index / Math.max(1, perLine())) : null;
    // Drawn before the next key arrives: the scroll that brings the item into view comes a frame later.
    follow.current();
  };
  const onFocusOut = (event: FocusEvent) => {
    const next = event.relatedTarget;
    if (next instanceof Node && !listRef.current?.contains(next)) keep.current = null;
  };
  return { keep, onFocusIn, onFocusOut };
}

/** How many times in a row the list follows its view by drawing again before a frame comes. */
const REDRAWS_BEFORE_A_FRAME = 16;

/**
 * Draws the list again to follow its view, a few times in a row at most before a frame; then the
 * next follow waits for the frame. Preact draws what a draw asks for in the same loop, before any
 * frame or other task: a window that measured and moved without end would hold the page for good.
 */
function useBoundedRedraw(redraw: () => void, follow: { readonly current: () => void }): () => void {
  const redraws = useRef(0);
  const frame = useRef<number | null>(null);
  useEffect(
    () => () => {
      if (frame.current !== null) cancelAnimationFrame(frame.current);
    },
    [],
  );
  return () => {
    frame.current ??= requestAnimationFrame(() => {
      frame.current = null;
      const held = redraws.current > REDRAWS_BEFORE_A_FRAME;
      redraws.current = 0;
      if (held) follow.current();
    });
    if (++redraws.current <= REDRAWS_BEFORE_A_FRAME) redraw();
  };
}

/** Lines within one view's height of the view are drawn too: a quick scroll or a Tab finds them there. */
export function useLineWindow<E extends HTMLElement>({ items, estimate, measure, itemOf, chosen = null }: LineWindowOptions<E>): LineWindow<E> {
  const count = items.length;
  const listRef = useRef<E>(null);
  const [, redraw] = useState(0);
  const follow = useRef(() => {});
  const draw_again = useBoundedRedraw(() => redraw((tick) => tick + 1), follow);
  // Nothing but the lines with the focus is drawn before the list is placed: a guess would make
  // items only to take them away (the list is drawn again, before the frame is painted, once placed).
  const view = useRef({ top: Number.POSITIVE_INFINITY, height: 0 });
  const { metrics, measure_lines } = useLineMetrics(items, estimate);
  const drawn = useRef<DrawnWindow>({ parts: [], perLine: estimate.perLine, narrow: true });
  const anchor = useRef<ViewAnchor | null>(null);
  const { keep, onFocusIn, onFocusOut } = useFocusedLine(listRef, itemOf, () => metrics.current.perLine, follow);
  const items_drawn = (list: E) => drawn_items(measure(list)?.elements ?? [], window_slots(drawn.current.parts, drawn.current.perLine, count));
  const { narrow, first_showing } = useNarrowing(items, follow);
  const { revealing, settle, put_back } = usePlaceAcrossWidths(listRef, anchor, items_drawn);

  const window_now = () =>
    next_window({
      count,
      metrics: metrics.current,
      view: view.current,
      narrow: narrow.current,
      edges: !first_showing.current,
      keep: keep.current,
      held: revealing.current?.index ?? (chosen === null || chosen < 0 ? null : chosen),
      drawn: drawn.current,
    });
  follow.current = () => {
    const list = listRef.current;
    if (!list) return;
    const box = scroller_of(list);
    const measured = measure(list);
    const slots = window_slots(drawn.current.parts, drawn.current.perLine, count);
    const width = width_of(list);
    if (box) put_back(list, box, width);
    const resized = measure_lines(measured, slots, width);
    // The view in lines, from what is drawn, then at the mean height as `line_window` counts.
    const spans = drawn_spans(list, measured?.elements ?? [], slots, Math.max(1, drawn.current.perLine));
    view.current = view_lines(spans, view_edges(box), metrics.current.height);
    if (resized || !same_data(window_now(), drawn.current.parts)) {
      // The list above the view is about to change: what the view shows first stays where it is.
      anchor.current ??= view_anchor(list, box);
      draw_again();
    }
    settle(box);
  };

  useLayoutEffect(() => follow.current());
  useViewChanges(listRef, follow);
  usePersonMoves(() => (revealing.current = null));
  useLayoutEffect(() => {
    const list = listRef.current;
    if (!list) return undefined;
    return place_list(list, {
      stand: () => ({ metrics: metrics.current, place: first_in_view(items_drawn(list), view_edges(scroller_of(list))) }),
      take_over: (taken, place) => {
        if (taken.perLine === metrics.current.perLine) metrics.current = taken;
        revealing.current = place;
        redraw((tick) => tick + 1);
      },
    });
  });

  drawn.current = { parts: window_now(), perLine: metrics.current.perLine, narrow: narrow.current };
  return { listRef, parts: drawn.current.parts, metrics: metrics.current, onFocusIn, onFocusOut };
}
