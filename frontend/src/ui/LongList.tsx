// A list of tool data, one item a line. Up to a screenful of items is drawn whole; a longer list
// only in and near the view (see use_line_window.ts), every item reachable by scrolling and the rest
// standing as gaps of their height: the layout of thousands of items would hold the page.
import type { VNode } from "preact";
import { useItemWindow } from "./use_item_window";
import { WHOLE_LIST, type LineMetrics } from "./use_line_window";

// An item of two lines, until items are drawn and measured.
const ITEM_ESTIMATE: LineMetrics = { height: 58, perLine: 1, gap: 0 };

interface LongListProps<T> {
  class: string;
  items: readonly T[];
  /** The item's line: one `li`, with its key. */
  item: (item: T, index: number) => VNode;
}

function WindowedList<T>({ class: name, items, item }: LongListProps<T>) {
  const { listRef, slots, lineHeight, onFocusIn, onFocusOut } = useItemWindow<HTMLUListElement>(items, ITEM_ESTIMATE);
  return (
    <ul ref={listRef} class={name} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {slots.map((slot) => {
        if (slot.kind === "item") return item(items[slot.index] as T, slot.index);
        return <li key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true" style={{ height: `${slot.lines * lineHeight}px` }} />;
      })}
    </ul>
  );
}

export function LongList<T>({ class: name, items, item }: LongListProps<T>) {
  if (items.length > WHOLE_LIST) return <WindowedList class={name} items={items} item={item} />;
  return <ul class={name}>{items.map(item)}</ul>;
}
