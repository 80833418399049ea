// A list of tool data, one item a line, or a grid of as many items a line as fit. Up to a screenful
// of items is drawn whole; a longer list only in and near the view (see use_line_window.ts), every
// item reachable by scrolling and the rest standing as gaps of their height: the layout of thousands
// of items would hold the page.
import type { VNode } from "preact";
import { useItemWindow } from "./use_item_window";
import { child_elements, grid_elements, WHOLE_LIST, type LineMetrics } from "./use_line_window";

// An item of two lines, until items are drawn and measured.
const ITEM_ESTIMATE: LineMetrics = { height: 58, perLine: 1, gap: 0 };
// A tile of a few lines, three a line, until tiles are drawn and measured.
const TILE_ESTIMATE: LineMetrics = { height: 110, perLine: 3, gap: 12 };

interface LongListProps<T> {
  class: string;
  items: readonly T[];
  /** The item's line: one `li`, with its key. */
  item: (item: T, index: number) => VNode;
  /** The list is a grid (its class lays it out): a line holds as many items as its columns. */
  grid?: boolean;
}

function WindowedList<T>({ class: name, items, item, grid = false }: LongListProps<T>) {
  const { listRef, slots, lineHeight, lineGap, onFocusIn, onFocusOut } = useItemWindow<HTMLUListElement>(
    items,
    grid ? TILE_ESTIMATE : ITEM_ESTIMATE,
    grid ? grid_elements : child_elements,
  );
  return (
    <ul ref={listRef} class={name} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {slots.map((slot) => {
        if (slot.kind === "item") return item(items[slot.index] as T, slot.index);
        // A grid's gap spans its row, and the space after its last line is the grid's own.
        const style = grid ? { gridColumn: "1 / -1", height: `${slot.lines * lineHeight - lineGap}px` } : { height: `${slot.lines * lineHeight}px` };
        return <li key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true" style={style} />;
      })}
    </ul>
  );
}

export function LongList<T>(props: LongListProps<T>) {
  const { class: name, items, item } = props;
  if (items.length > WHOLE_LIST) return <WindowedList {...props} />;
  return <ul class={name}>{items.map(item)}</ul>;
}
