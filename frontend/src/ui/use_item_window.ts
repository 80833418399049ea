// The window of a long list drawn as the list's children, in order, one item a line or a grid's
// row of them: the items in and near the view and the gaps between them (see use_line_window.ts).
// A child's place among the list's children names its slot, so an item is known by where it stands,
// whatever it holds.
import type { RefObject } from "preact";
import { useRef } from "preact/hooks";
import { window_slots, type WindowSlot } from "./line_window";
import { child_elements, useLineWindow, type DrawnElements, type LineMetrics } from "./use_line_window";

export interface ItemWindow<E extends HTMLElement> {
  listRef: RefObject<E>;
  slots: WindowSlot[];
  /** A line's height with the space that follows it, for the gaps. */
  lineHeight: number;
  /** The space between two lines. */
  lineGap: number;
  onFocusIn(event: FocusEvent): void;
  onFocusOut(event: FocusEvent): void;
}

export function useItemWindow<E extends HTMLElement>(
  items: readonly unknown[],
  estimate: LineMetrics,
  measure: (list: E) => DrawnElements | null = child_elements,
): ItemWindow<E> {
  const drawn = useRef<WindowSlot[]>([]);
  const line_window = useLineWindow<E>({
    items,
    estimate,
    measure,
    itemOf: (element: Element): number => {
      const list = line_window.listRef.current;
      let child: Element | null = element;
      while (child && child.parentElement !== list) child = child.parentElement;
      const slot = child && list ? drawn.current[Array.prototype.indexOf.call(list.children, child)] : undefined;
      return slot?.kind === "item" ? slot.index : -1;
    },
  });
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = line_window;
  drawn.current = window_slots(parts, metrics.perLine, items.length);
  return { listRef, slots: drawn.current, lineHeight: metrics.height, lineGap: metrics.gap, onFocusIn, onFocusOut };
}
