// What one panel shows of the tray menu tree: its level, the filtered list and the rows in it.
import type { MenuNode, MenuSubNode } from "./panel_host";
import { split_label } from "./label_split";

export type MenuRow = Exclude<MenuNode, { kind: "sep" }>;

export interface MenuLevel {
  items: MenuNode[];
  /** The label of the sub item this level belongs to; null at the root. */
  label: string | null;
}

/** The level the path leads to, each step by the first sub item with that key; null once a step is missing. */
export function find_level(nodes: readonly MenuNode[], path: readonly string[]): MenuLevel | null {
  let level: MenuLevel = { items: [...nodes], label: null };
  for (const key of path) {
    const sub = level.items.find((node): node is MenuSubNode => node?.kind === "sub" && node.key === key);
    if (!sub) return null;
    level = { items: Array.isArray(sub.items) ? sub.items : [], label: sub.label };
  }
  return level;
}

/** The header's title; `root_title` stands for the root level and for a gone level without a path. */
export function panel_title(level: MenuLevel | null, path: readonly string[], root_title: string): string {
  if (level) return level.label === null ? root_title : split_label(level.label).text;
  const last = path.at(-1);
  return last === undefined ? root_title : last.replaceAll("-", " ");
}

/** The filter's words in the locale's lower case; no words means no filter. */
export function filter_words(filter: string, locale: string): string[] {
  return filter
    .toLocaleLowerCase(locale)
    .split(/\s+/)
    .filter((word) => word !== "");
}

/** The level's items that the filter keeps: everything without words, else matching rows only. */
export function filter_items(items: readonly MenuNode[], filter: string, locale: string): MenuNode[] {
  const words = filter_words(filter, locale);
  if (words.length === 0) return [...items];
  return items.filter((node) => {
    if (node.kind === "sep") return false;
    const label = node.label.toLocaleLowerCase(locale);
    return words.every((word) => label.includes(word));
  });
}

export function rows_of(shown: readonly MenuNode[]): MenuRow[] {
  return shown.filter((node): node is MenuRow => node.kind !== "sep");
}

export function is_actionable(row: MenuRow): boolean {
  return row.kind === "sub" || row.enabled === true;
}

/** Names a row across tree changes: sub items by key, items by id. */
export function row_identity(row: MenuRow): string {
  return row.kind === "sub" ? `sub:${row.key}` : row.id;
}
