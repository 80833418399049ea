import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { PagePrefs } from "./prefs";

export interface PrefsValue {
  prefs: PagePrefs;
  /** Replaces the whole record and saves it at once. */
  update(next: PagePrefs): void;
}

export const PrefsContext = createContext<PrefsValue | null>(null);

export function usePrefs(): PrefsValue {
  const value = useContext(PrefsContext);
  if (value === null) throw new Error("usePrefs outside PrefsContext");
  return value;
}
