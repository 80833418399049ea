import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { PagePrefs } from "./prefs";

export interface PrefsValue {
  prefs: PagePrefs;
  /** Replaces the whole record and saves it at once. */
  update(next: PagePrefs): void;
  /** Takes the stored record again: storage was changed behind the page's back (a reset empties it). */
  reload(): void;
}

export const PrefsContext = createContext<PrefsValue | null>(null);

export function usePrefs(): PrefsValue {
  const value = useContext(PrefsContext);
  if (value === null) throw new Error("usePrefs outside PrefsContext");
  return value;
}
