// A table body of tool data. Up to a screenful of rows is drawn whole; a longer list only in and
// near the view (see use_line_window.ts), every row reachable by scrolling and the rest standing as
// gaps of their height: an answer of thousands of rows must not hold the page while it lays them out.
import type { VNode } from "preact";
import { useRef } from "preact/hooks";
import { window_slots, type WindowSlot } from "./line_window";
import { mean_line_metrics, useLineWindow, WHOLE_LIST, type LineMetrics } from "./use_line_window";

// A row of two lines, until rows are drawn and measured.
const ROW_ESTIMATE: LineMetrics = { height: 58, perLine: 1, gap: 0 };

interface LongTableBodyProps<T> {
  items: readonly T[];
  columns: number;
  /** The item's row: one `tr`, with its key. */
  row: (item: T, index: number) => VNode;
  /** A row's size until rows are drawn and measured; two lines of text by default. */
  estimate?: LineMetrics;
  /** Handed each gap row that stands for `count` items from `first` on (null once it goes). */
  gapRef?: (element: HTMLTableRowElement | null, first: number, count: number) => void;
}

function WindowedBody<T>({ items, columns, row, estimate = ROW_ESTIMATE, gapRef }: LongTableBodyProps<T>) {
  // Each slot is one row of the body, in order: a row's place among them names its item.
  const drawn = useRef<WindowSlot[]>([]);
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = useLineWindow<HTMLTableSectionElement>({
    items,
    estimate,
    measure: mean_line_metrics,
    itemOf: (element: Element): number => {
      const row = element.closest("tr");
      const slot: WindowSlot | undefined = row ? drawn.current[row.sectionRowIndex] : undefined;
      return slot?.kind === "item" ? slot.index : -1;
    },
  });
  drawn.current = window_slots(parts, metrics.perLine, items.length);
  return (
    <tbody ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {drawn.current.map((slot) => {
        if (slot.kind === "item") return row(items[slot.index] as T, slot.index);
        return (
          <tr
            key={`\0gap${slot.line}`}
            class="line-gap"
            aria-hidden="true"
            ref={(element: HTMLTableRowElement | null) => gapRef?.(element, slot.line, slot.lines)}
          >
            <td colSpan={columns} style={{ height: `${slot.lines * metrics.height}px` }} />
          </tr>
        );
      })}
    </tbody>
  );
}

export function LongTableBody<T>(props: LongTableBodyProps<T>) {
  const { items, row } = props;
  if (items.length > WHOLE_LIST) return <WindowedBody {...props} />;
  return <tbody>{items.map(row)}</tbody>;
}
