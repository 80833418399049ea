// What a key does in a list of a menu: move the cursor, act, open or leave a submenu, close, or
// find an item by its first letters.
import { first_focusable, last_focusable, step_cursor, type_ahead_match, type_ahead_text, type Cursor, type TypeAhead } from "./menu_cursor";
import { is_item, type NormalMenu } from "./menu_entry";
import type { MenuTree } from "./menu_tree";

export interface MenuKeyTarget {
  items: NormalMenu;
  cursor: Cursor;
  tree: MenuTree;
  /** The text typed so far, kept between keys. */
  typed: { current: TypeAhead | null };
  set_cursor(cursor: Cursor): void;
  activate(index: number, tear: boolean): void;
  open_submenu(index: number): void;
  /** For submenus: close this one and give the focus to the parent. */
  leave: (() => void) | undefined;
}

/** True when the key was the menu's; the caller then keeps it from the page. */
export function menu_key(event: KeyboardEvent, target: MenuKeyTarget): boolean {
  const { items, cursor, tree } = target;
  const item = cursor === null ? undefined : items[cursor];
  switch (event.key) {
    case "ArrowDown":
    case "ArrowUp":
      target.set_cursor(step_cursor(items, cursor, event.key === "ArrowDown" ? 1 : -1));
      return true;
    case "Home":
    case "PageUp":
      target.set_cursor(first_focusable(items));
      return true;
    case "End":
    case "PageDown":
      target.set_cursor(last_focusable(items));
      return true;
    case "Enter":
    case " ":
      if (cursor !== null) target.activate(cursor, event.ctrlKey || event.metaKey);
      return true;
    case "ArrowRight":
      if (cursor !== null && is_item(item) && item.submenu) target.open_submenu(cursor);
      return true;
    case "ArrowLeft":
      target.leave?.();
      return true;
    case "Escape":
      if (target.leave) target.leave();
      else if (tree.in_panel) give_up_focus(tree.opener);
      else tree.host.close_transient(true);
      return true;
    case "Tab":
      if (tree.in_panel) tree.collapse();
      tree.host.close_transient(true);
      return true;
    default:
      return type_ahead(event, target);
  }
}

function type_ahead(event: KeyboardEvent, target: MenuKeyTarget): boolean {
  const modified = event.ctrlKey || event.metaKey || event.altKey;
  if (event.key.length !== 1 || modified) return false;
  target.typed.current = type_ahead_text(target.typed.current, event.key, Date.now());
  const found = type_ahead_match(target.items, target.cursor, target.typed.current.text);
  if (found !== null) target.set_cursor(found);
  return true;
}

/** Escape on a pinned panel: the panel stays, the focus goes back where the menu came from. */
function give_up_focus(opener: HTMLElement | null) {
  if (opener?.isConnected) opener.focus({ preventScroll: true });
  else if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
}
