// The page-wide keys, as a pure mapping from one key press and the page's state to what it does.
import type { ScreenRoute } from "./route";
import { PLACES } from "./screen_names";

export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

export interface ShortcutState {
  /** Cmd is the modifier on Apple systems, Ctrl elsewhere. */
  apple: boolean;
  /** The palette or the welcome guide is open. */
  overlayOpen: boolean;
  /** The key went to a text field. */
  inField: boolean;
  /** A context menu or a dialog is open. */
  menuOrDialogOpen: boolean;
  /** How many sections the shown app has; null when no app is shown. */
  appSections: number | null;
}

export type ShortcutAction =
  | { kind: "quit" }
  | { kind: "palette" }
  | { kind: "step-app"; delta: 1 | -1 }
  | { kind: "go"; route: ScreenRoute }
  | { kind: "section"; index: number }
  | { kind: "step-section"; delta: 1 | -1 };

const SCREEN_KEYS: readonly ScreenRoute[] = PLACES.map((place) => place.route);
const PREVIOUS_SECTION_KEYS = new Set(["[", "{"]);
const NEXT_SECTION_KEYS = new Set(["]", "}"]);

/** What the key press does, or null when it is not ours to handle. */
export function shortcut_action(press: KeyPress, state: ShortcutState): ShortcutAction | null {
  const mod = state.apple ? press.metaKey : press.ctrlKey;
  // The other platform's modifier is no modifier of ours, but it still makes the press a chord.
  const other = state.apple ? press.ctrlKey : press.metaKey;
  const { altKey: alt, shiftKey: shift, key } = press;

  // Quitting is the program's, wherever the focus is and whatever is open.
  if (mod && !shift && !alt && key.toLowerCase() === "q") return { kind: "quit" };
  if (mod && !shift && !alt && key.toLowerCase() === "k") return { kind: "palette" };
  if (state.overlayOpen) return null;

  if (alt && !mod && !other && !shift && !state.inField) {
    if (key === "ArrowDown") return { kind: "step-app", delta: 1 };
    if (key === "ArrowUp") return { kind: "step-app", delta: -1 };
  }

  const digit = /^[1-9]$/.test(key) ? Number(key) : null;
  if (mod && !shift && !alt && digit !== null) {
    const route = SCREEN_KEYS[digit - 1];
    return route ? { kind: "go", route } : null;
  }

  const sections = state.appSections;
  if (sections === null) return null;
  if (digit !== null && !mod && !other && !alt && !shift && !state.inField && !state.menuOrDialogOpen) {
    return digit <= sections ? { kind: "section", index: digit - 1 } : null;
  }
  if (mod && shift && !alt) {
    if (PREVIOUS_SECTION_KEYS.has(key)) return { kind: "step-section", delta: -1 };
    if (NEXT_SECTION_KEYS.has(key)) return { kind: "step-section", delta: 1 };
  }
  return null;
}
