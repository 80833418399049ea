// The host's list of open menus, in drawing order, and how each host operation changes it. At most
// one transient menu is open at a time; pinned panels stay until they are closed.
import type { Point } from "./menu_placement";

export const CASCADE_STEP = 24;
export const CASCADE_MAX_STEPS = 200;

export interface OpenMenu {
  uid: string;
  /** The registry key of the builder that made it; null when it shows the entries it was opened with. */
  source: string | null;
  /** Submenu labels from the builder's root list down to the shown list; empty for a root menu. */
  path: readonly string[];
  pinned: boolean;
  x: number;
  y: number;
}

let uid_counter = 0;

export function next_menu_uid(): string {
  uid_counter += 1;
  return `m${uid_counter}`;
}

/** A new menu replaces every transient one. */
export function with_opened(menus: readonly OpenMenu[], menu: OpenMenu): OpenMenu[] {
  return [...menus.filter((open) => open.pinned), menu];
}

export function without_transient(menus: readonly OpenMenu[]): OpenMenu[] {
  return menus.filter((open) => open.pinned);
}

/** Panels never stack exactly: each step moves right and down until no other panel is that close. */
export function cascade_position(start: Point, others: readonly Point[]): Point {
  let position = start;
  const crowded = (at: Point) =>
    others.some((other) => Math.abs(other.x - at.x) < CASCADE_STEP && Math.abs(other.y - at.y) < CASCADE_STEP);
  for (let step = 0; step < CASCADE_MAX_STEPS && crowded(position); step++) {
    position = { x: position.x + CASCADE_STEP, y: position.y + CASCADE_STEP };
  }
  return position;
}

const same_path = (a: readonly string[], b: readonly string[]) =>
  a.length === b.length && a.every((label, index) => label === b[index]);

/** A panel showing the same builder's same list as `menu` (never a panel without a source). */
function is_twin(open: OpenMenu, menu: Pick<OpenMenu, "uid" | "source" | "path">): boolean {
  return (
    open.pinned && open.uid !== menu.uid && menu.source !== null && open.source === menu.source && same_path(open.path, menu.path)
  );
}

function pinned_at(kept: readonly OpenMenu[], uid: string, start: Point): Point {
  return cascade_position(
    start,
    kept.filter((open) => open.pinned && open.uid !== uid),
  );
}

/** Pins a transient menu where it stands (or the next free spot), replacing a panel of the same list. */
export function with_pinned(menus: readonly OpenMenu[], uid: string, start: Point): OpenMenu[] {
  const menu = menus.find((open) => open.uid === uid);
  if (!menu || menu.pinned) return [...menus];
  const kept = menus.filter((open) => !is_twin(open, menu));
  const position = pinned_at(kept, uid, start);
  return kept.map((open) => (open.uid === uid ? { ...open, pinned: true, ...position } : open));
}

/** Adds a torn-off panel, replacing a panel of the same list. */
export function with_torn_off(menus: readonly OpenMenu[], panel: OpenMenu): OpenMenu[] {
  const kept = menus.filter((open) => !is_twin(open, panel));
  const position = pinned_at(kept, panel.uid, { x: panel.x, y: panel.y });
  return [...kept, { ...panel, pinned: true, ...position }];
}

/** A torn-off panel closes; a pinned root menu becomes the transient menu again where it is. */
export function with_unpinned(menus: readonly OpenMenu[], uid: string): OpenMenu[] {
  const menu = menus.find((open) => open.uid === uid);
  if (!menu || !menu.pinned) return [...menus];
  if (menu.path.length > 0) return menus.filter((open) => open.uid !== uid);
  return [...menus.filter((open) => open.pinned && open.uid !== uid), { ...menu, pinned: false }];
}

export function with_moved(menus: readonly OpenMenu[], uid: string, to: Point): OpenMenu[] {
  return menus.map((open) => (open.uid === uid ? { ...open, x: to.x, y: to.y } : open));
}

export function without_menu(menus: readonly OpenMenu[], uid: string): OpenMenu[] {
  return menus.filter((open) => open.uid !== uid);
}
