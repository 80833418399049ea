// What a key, a click or a hover means to a panel, decided apart from the view that carries it out.

/** A key the panel handles itself; null for keys left to the browser. */
export type PanelKey =
  | { kind: "next" | "previous" | "first" | "last" | "activate" | "open" | "left" | "escape" | "erase" }
  | { kind: "type"; char: string };

export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
}

const NAMED_KEYS: Readonly<Record<string, PanelKey["kind"]>> = {
  ArrowDown: "next",
  ArrowUp: "previous",
  Home: "first",
  PageUp: "first",
  End: "last",
  PageDown: "last",
  Enter: "activate",
  " ": "activate",
  ArrowRight: "open",
  ArrowLeft: "left",
  Escape: "escape",
  Backspace: "erase",
};

export function panel_key(press: KeyPress): PanelKey | null {
  const named = NAMED_KEYS[press.key];
  if (named) return { kind: named } as PanelKey;
  if ([...press.key].length !== 1 || press.ctrlKey || press.metaKey || press.altKey) return null;
  return { kind: "type", char: press.key };
}

/** How Escape closes: the filter first, then the panel in the way its kind asks. */
export type EscapeStep = "clear-filter" | "close" | "back";

export function escape_step(filter: string, pinned: boolean): EscapeStep {
  if (filter !== "") return "clear-filter";
  return pinned ? "close" : "back";
}

/** Going back: a sub-panel hands the focus to its parent; a pinned panel stays; a root panel goes with its tree. */
export type BackStep = "close-to-parent" | "stay" | "dismiss";

export function back_step(has_parent: boolean, pinned: boolean): BackStep {
  if (has_parent) return "close-to-parent";
  return pinned ? "stay" : "dismiss";
}

export interface PointerPress {
  button: number;
  ctrlKey: boolean;
  metaKey: boolean;
}

/** Tears a sub item off instead of opening it: the middle button, or the main one with Ctrl or Meta. */
export function is_pin_click(press: PointerPress): boolean {
  return press.button === 1 || (press.button === 0 && (press.ctrlKey || press.metaKey));
}

export const HOVER_OPEN_MS = 120;
export const HOVER_CLOSE_MS = 200;

export type HoverPlan = { delay: number; kind: "open"; key: string } | { delay: number; kind: "close-subs" } | null;

/**
 * What resting over a row leads to: a sub item not yet open opens after a short pause; any other
 * row closes the open sub-panel after a longer one, so a diagonal move towards it does not.
 */
export function hover_plan(sub_key: string | null, open_sub: string | null): HoverPlan {
  if (sub_key !== null) return sub_key === open_sub ? null : { delay: HOVER_OPEN_MS, kind: "open", key: sub_key };
  return open_sub === null ? null : { delay: HOVER_CLOSE_MS, kind: "close-subs" };
}
