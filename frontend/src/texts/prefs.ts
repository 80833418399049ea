// The page's own display preferences, kept in browser storage apart from the settings the host
// keeps; the main, card and menu pages read the same record.

export type ThemePref = "system" | "light" | "dark";

export interface PagePrefs {
  theme: ThemePref;
  motion: "system" | "reduce";
  lang: "system" | "en" | "tr";
  onboarded: boolean;
  /** "comfortable" is what the settings and the palette write for "not compact"; it is dropped at the next load. */
  density?: "compact" | "comfortable";
}

export const PREFS_KEY = "ferroquill.prefs.v1";

export const DEFAULT_PREFS: Readonly<PagePrefs> = Object.freeze({
  theme: "system",
  motion: "system",
  lang: "system",
  onboarded: false,
});

type PrefsReader = Pick<Storage, "getItem">;
type PrefsWriter = Pick<Storage, "setItem">;

/** Every member that is not one of its known values falls back to its default. */
function parse_prefs(stored: unknown): PagePrefs {
  if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return { ...DEFAULT_PREFS };
  const record = stored as Record<string, unknown>;
  const prefs: PagePrefs = {
    theme: record.theme === "light" || record.theme === "dark" ? record.theme : "system",
    motion: record.motion === "reduce" ? "reduce" : "system",
    lang: record.lang === "en" || record.lang === "tr" ? record.lang : "system",
    onboarded: record.onboarded === true,
  };
  if (record.density === "compact") prefs.density = "compact";
  return prefs;
}

/** The stored preferences; unreadable storage or a stored text that is no JSON object gives the defaults. */
export function load_prefs(storage?: PrefsReader): PagePrefs {
  try {
    const text = (storage ?? globalThis.localStorage).getItem(PREFS_KEY) ?? "{}";
    return parse_prefs(JSON.parse(text));
  } catch {
    return { ...DEFAULT_PREFS };
  }
}

/** Stores the preferences; a storage that refuses leaves them in effect for this page only. */
export function save_prefs(prefs: PagePrefs, storage?: PrefsWriter): void {
  try {
    (storage ?? globalThis.localStorage).setItem(PREFS_KEY, JSON.stringify(prefs));
  } catch {
    // full, disabled or missing storage: nothing to keep them in
  }
}

type RootAttributes = Pick<Element, "setAttribute" | "removeAttribute">;

function set_or_remove(root: RootAttributes, name: string, value: string | null): void {
  if (value === null) root.removeAttribute(name);
  else root.setAttribute(name, value);
}

/**
 * Writes the preferences onto the document root, where the style sheet reads them. The root's
 * language is the one the texts are drawn in, set where they are (`show_page_language`).
 */
export function apply_prefs(prefs: PagePrefs, root: RootAttributes): void {
  set_or_remove(root, "data-theme", prefs.theme === "system" ? null : prefs.theme);
  set_or_remove(root, "data-motion", prefs.motion === "reduce" ? "reduce" : null);
  set_or_remove(root, "data-density", prefs.density === "compact" ? "compact" : null);
}

/** The theme after a toggle: away from whatever is showing now. */
export function toggled_theme(theme: ThemePref, system_prefers_dark: boolean): "light" | "dark" {
  const showing_dark = theme === "dark" || (theme === "system" && system_prefers_dark);
  return showing_dark ? "light" : "dark";
}
