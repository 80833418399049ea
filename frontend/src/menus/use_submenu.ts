// The submenu a list of a menu opens: after a short rest of the pointer on its row, at once from
// the keyboard, closed after a short delay when the pointer moves on, and torn off as its own panel.
import { useEffect, useRef, useState } from "preact/hooks";
import { is_focusable, is_item, type NormalMenu } from "./menu_entry";
import { MENU_CLASS } from "./menu_events";
import type { RowEdges } from "./menu_placement";
import { SUBMENU_CLOSE_DELAY_MS, SUBMENU_OPEN_DELAY_MS, TEAR_OFF_OFFSET, type MenuTree } from "./menu_tree";

export interface OpenSubmenu {
  index: number;
  row: RowEdges;
}

interface SubmenuOwner {
  /** The id of the list; its rows are `<id>-<index>`. */
  id: string;
  items: NormalMenu;
  tree: MenuTree;
  path: readonly string[];
  frame: { current: HTMLDivElement | null };
  list: { current: HTMLDivElement | null };
}

export interface Submenu {
  open: OpenSubmenu | null;
  open_now(index: number): void;
  /** The focus comes back to the list when asked, or when it was in the submenu that closes. */
  close(focus_here?: boolean): void;
  /** The pointer came onto a row of the list. */
  pointer_on(index: number): void;
  /** The pointer reached the submenu, so it stays. */
  keep(): void;
  tear_off(index: number): void;
}

export function useSubmenu({ id, items, tree, path, frame, list }: SubmenuOwner): Submenu {
  const [open, set_open] = useState<OpenSubmenu | null>(null);
  const open_timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const close_timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(
    () => () => {
      clearTimeout(open_timer.current);
      clearTimeout(close_timer.current);
    },
    [],
  );

  const row_edges = (index: number): RowEdges | null => {
    const rect = document.getElementById(`${id}-${index}`)?.getBoundingClientRect();
    return rect ? { left: rect.left, right: rect.right, top: rect.top } : null;
  };

  const close = (focus_here = false) => {
    clearTimeout(close_timer.current);
    const had_focus = frame.current?.querySelector(`.${MENU_CLASS}`)?.contains(document.activeElement) ?? false;
    set_open(null);
    if (focus_here || had_focus) list.current?.focus({ preventScroll: true });
  };

  const open_now = (index: number) => {
    clearTimeout(open_timer.current);
    clearTimeout(close_timer.current);
    const row = row_edges(index);
    if (row) set_open({ index, row });
  };

  const pointer_on = (index: number) => {
    const item = items[index];
    clearTimeout(open_timer.current);
    if (open !== null && open.index === index) {
      clearTimeout(close_timer.current);
      return;
    }
    if (open !== null) {
      clearTimeout(close_timer.current);
      close_timer.current = setTimeout(() => close(), SUBMENU_CLOSE_DELAY_MS);
    }
    if (is_focusable(item) && item.submenu) {
      open_timer.current = setTimeout(() => open_now(index), SUBMENU_OPEN_DELAY_MS);
    }
  };

  const tear_off = (index: number) => {
    const item = items[index];
    const row = row_edges(index);
    if (!is_item(item) || !item.submenu || !row) return;
    tree.host.tear_off({
      source: tree.source,
      path: [...path, item.label],
      entries: item.submenu,
      opener: tree.opener,
      at: { x: row.right + TEAR_OFF_OFFSET.x, y: row.top + TEAR_OFF_OFFSET.y },
      close_transient: false,
    });
  };

  return { open, open_now, close, pointer_on, keep: () => clearTimeout(close_timer.current), tear_off };
}
