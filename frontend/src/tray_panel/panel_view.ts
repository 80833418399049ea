// The view state of one panel and how a new tree or a new filter text carries the active row over.
import { filter_items, find_level, rows_of, type MenuLevel, type MenuRow } from "./menu_rows";
import type { MenuNode } from "./panel_host";
import { carry_active, NO_ROW } from "./row_steps";

export interface PanelView {
  tree: MenuNode[];
  filter: string;
  active: number;
}

export interface PanelContent {
  level: MenuLevel | null;
  shown: MenuNode[];
  rows: MenuRow[];
}

export function panel_content(tree: readonly MenuNode[], path: readonly string[], filter: string, locale: string): PanelContent {
  const level = find_level(tree, path);
  const shown = level ? filter_items(level.items, filter, locale) : [];
  return { level, shown, rows: rows_of(shown) };
}

function carried(view: PanelView, next: Omit<PanelView, "active">, path: readonly string[], locale: string): PanelView {
  const before = panel_content(view.tree, path, view.filter, locale).rows;
  const after = panel_content(next.tree, path, next.filter, locale).rows;
  return { ...next, active: carry_active(before, view.active, after) };
}

export function with_tree(view: PanelView, tree: MenuNode[], path: readonly string[], locale: string): PanelView {
  return carried(view, { tree, filter: view.filter }, path, locale);
}

export function with_filter(view: PanelView, filter: string, path: readonly string[], locale: string): PanelView {
  return carried(view, { tree: view.tree, filter }, path, locale);
}

/** Typing narrows the list and puts the cursor on its first row. */
export function with_typed(view: PanelView, char: string, path: readonly string[], locale: string): PanelView {
  const filter = view.filter + char;
  const { rows } = panel_content(view.tree, path, filter, locale);
  return { tree: view.tree, filter, active: rows.length > 0 ? 0 : NO_ROW };
}
