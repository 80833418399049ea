import type { ComponentChildren } from "preact";
import { useLayoutEffect, useMemo, useState } from "preact/hooks";
import { apply_prefs, load_prefs, save_prefs, type PagePrefs } from "../texts/prefs";
import { PrefsContext } from "../texts/prefs_context";

/** Holds the page preferences: loaded once, saved at every update, applied to the document root before each paint. */
export function PrefsProvider({ children }: { children: ComponentChildren }) {
  const [prefs, set_prefs] = useState(() => load_prefs());
  useLayoutEffect(() => apply_prefs(prefs, document.documentElement), [prefs]);
  const value = useMemo(
    () => ({
      prefs,
      update: (next: PagePrefs) => {
        save_prefs(next);
        set_prefs(next);
      },
      reload: () => set_prefs(load_prefs()),
    }),
    [prefs],
  );
  return <PrefsContext.Provider value={value}>{children}</PrefsContext.Provider>;
}
