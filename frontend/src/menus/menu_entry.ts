// What a component hands to a menu, and the one normal form every menu draws from.
import type { IconName } from "../ui/icon_names";

export const SEPARATOR = "sep";

export interface MenuItem {
  label: string;
  icon?: IconName;
  /** Shown at the right, e.g. "Ctrl C". */
  shortcut?: string;
  /** A second, smaller line under the label, with an optional mark after it. */
  note?: string;
  noteIcon?: IconName;
  /** A text also becomes the item's hover title. */
  disabled?: boolean | string;
  /** Given, the item is a check item. */
  checked?: boolean;
  danger?: boolean;
  submenu?: MenuList;
  onSelect?: () => void;
}

export type MenuEntry = MenuItem | typeof SEPARATOR;

/** Builders may leave empty places (conditional items) in their lists. */
export type MenuList = readonly (MenuEntry | null | undefined | false)[];

export interface NormalItem extends Omit<MenuItem, "submenu"> {
  submenu?: NormalMenu;
}

export type NormalEntry = NormalItem | typeof SEPARATOR;
export type NormalMenu = readonly NormalEntry[];

/**
 * Drops empty places, separators that would lead the list, follow another separator or end it,
 * and submenu items whose own list comes out empty.
 */
export function normalize_menu(list: MenuList): NormalMenu {
  const kept: NormalEntry[] = [];
  for (const entry of list) {
    if (!entry) continue;
    if (entry === SEPARATOR) {
      if (kept.length > 0 && kept[kept.length - 1] !== SEPARATOR) kept.push(SEPARATOR);
      continue;
    }
    if (entry.submenu === undefined) {
      const { submenu: _none, ...item } = entry;
      kept.push(item);
      continue;
    }
    const submenu = normalize_menu(entry.submenu);
    if (submenu.length > 0) kept.push({ ...entry, submenu });
  }
  while (kept[kept.length - 1] === SEPARATOR) kept.pop();
  return kept;
}

export function is_item(entry: NormalEntry | undefined): entry is NormalItem {
  return entry !== undefined && entry !== SEPARATOR;
}

/** An item the cursor may rest on: not a separator, not disabled. */
export function is_focusable(entry: NormalEntry | undefined): entry is NormalItem {
  return is_item(entry) && !entry.disabled;
}

/** The list reached by following submenu labels from `menu`, or null when a step is missing. */
export function follow_path(menu: NormalMenu, path: readonly string[]): NormalMenu | null {
  let list: NormalMenu = menu;
  for (const label of path) {
    const step = list.find((entry) => is_item(entry) && entry.label === label && entry.submenu !== undefined);
    if (!is_item(step) || !step.submenu) return null;
    list = step.submenu;
  }
  return list;
}
