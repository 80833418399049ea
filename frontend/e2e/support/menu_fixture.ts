// The tray menu tree the panel page tests answer `menu_state` with: the program's own root level,
// with two items disabled so that stepping has rows to skip.
import type { MenuNode, PanelState } from "../../src/tray_panel/panel_host";

const item = (id: string, label: string, enabled = true): MenuNode => ({ kind: "item", id, label, enabled });
const SEP: MenuNode = { kind: "sep" };

export const APPS_SUB: MenuNode = {
  kind: "sub",
  key: "apps",
  label: "Apps",
  items: [
    item("tray-app:ios:tiny-tactics", "Tiny Tactics  ·  In review 2.4.0"),
    item("tray-app:android:orbit-garden", "Orbit Garden  ·  Rolling out 20%"),
    item("tray-app:android:quiet-notes", "Quiet Notes"),
  ],
};

/** Rows 0–6: open, read (disabled), Apps, mute, update (disabled), settings, quit. */
export const MENU_TREE: MenuNode[] = [
  item("tray-open", "Open ferroquill"),
  item("tray-read", "Read the stores now", false),
  SEP,
  APPS_SUB,
  SEP,
  item("tray-mute", "Mute notifications for 1 hour"),
  item("tray-update", "Check for updates", false),
  item("tray-settings", "Settings"),
  SEP,
  item("tray-quit", "Quit ferroquill"),
];

export const NO_APPS_TREE: MenuNode[] = MENU_TREE.map((node) =>
  node.kind === "sub" ? { ...node, items: [item("tray-none", "No apps yet", false)] } : node,
);

export function panel_state(overrides: Partial<PanelState> = {}): PanelState {
  return { label: "menu-1", path: [], pinned: false, hasParent: false, focusFirst: false, nodes: MENU_TREE, ...overrides };
}
