// A table body of tool data. Up to a screenful of rows is drawn whole; a longer list only in and
// near the view (see use_line_window.ts), every row reachable by scrolling and the rest standing as
// gaps of their height: an answer of thousands of rows must not hold the page while it lays them out.
import type { VNode } from "preact";
import { useItemWindow } from "./use_item_window";
import { WHOLE_LIST, type LineMetrics } from "./use_line_window";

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
  const { listRef, slots, lineHeight, onFocusIn, onFocusOut } = useItemWindow<HTMLTableSectionElement>(items, estimate);
  return (
    <tbody ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {slots.map((slot) => {
        if (slot.kind === "item") return row(items[slot.index] as T, slot.index);
        return (
          <tr
            key={`\0gap${slot.line}`}
            class="line-gap"
            aria-hidden="true"
            ref={(element: HTMLTableRowElement | null) => gapRef?.(element, slot.line, slot.lines)}
          >
            <td colSpan={columns} style={{ height: `${slot.lines * lineHeight}px` }} />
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
