// What every list of one open menu (its root and the submenus opened from it) shares.
import type { NormalItem } from "./menu_entry";
import type { MenuHostApi } from "./menu_host_context";

export interface MenuTree {
  host: MenuHostApi;
  source: string | null;
  opener: HTMLElement | null;
  /** A pinned panel stays when an item runs, and gives up the focus on Escape. */
  in_panel: boolean;
  /** Closes what an activated item closes, then runs the item's action on the next turn. */
  run: (item: NormalItem) => void;
  /** Closes the submenus of the tree's root list. */
  collapse: () => void;
}

/** Submenus open after the pointer rests on their row, and close a while after it moves on. */
export const SUBMENU_OPEN_DELAY_MS = 120;
export const SUBMENU_CLOSE_DELAY_MS = 200;
/** Where a submenu torn off by a click on its row goes, from the row's right edge and top. */
export const TEAR_OFF_OFFSET = { x: 6, y: -30 };
