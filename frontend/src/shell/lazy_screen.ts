// Loads a screen's chunk once for the page's life; a failed load is tried again next time.
import { useEffect, useState } from "preact/hooks";
import type { Screen } from "./screens";

const loads = new Map<() => Promise<Screen>, Promise<Screen>>();
const loaded = new Map<() => Promise<Screen>, Screen>();

function load_once(load: () => Promise<Screen>): Promise<Screen> {
  let pending = loads.get(load);
  if (!pending) {
    pending = load().then(
      (screen) => {
        loaded.set(load, screen);
        return screen;
      },
      (error: unknown) => {
        loads.delete(load);
        throw error;
      },
    );
    loads.set(load, pending);
  }
  return pending;
}

type LoadState = { screen: Screen } | { error: unknown } | null;

/** The screen once its chunk is in; null while it loads. A failed load throws into the screen's error boundary. */
export function useLoadedScreen(load: () => Promise<Screen>): Screen | null {
  const [state, set_state] = useState<LoadState>(() => {
    const screen = loaded.get(load);
    return screen ? { screen } : null;
  });
  useEffect(() => {
    if (state !== null) return;
    let current = true;
    load_once(load).then(
      (screen) => current && set_state({ screen }),
      (error: unknown) => current && set_state({ error }),
    );
    return () => {
      current = false;
    };
  }, [load, state]);
  if (state === null) return null;
  if ("error" in state) throw state.error;
  return state.screen;
}
