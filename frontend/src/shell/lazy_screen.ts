// Loads a component's chunk (a screen, an overlay) once for the page's life; a failed load is tried
// again next time.
import type { ComponentType } from "preact";
import { useEffect, useState } from "preact/hooks";

// Keyed by the loader itself, which each caller keeps as one constant.
type Load = () => Promise<ComponentType<never>>;
const loads = new Map<Load, Promise<ComponentType<never>>>();
const loaded = new Map<Load, ComponentType<never>>();

function load_once<P>(load: () => Promise<ComponentType<P>>): Promise<ComponentType<P>> {
  const key = load as Load;
  let pending = loads.get(key) as Promise<ComponentType<P>> | undefined;
  if (!pending) {
    pending = load().then(
      (screen) => {
        loaded.set(key, screen as ComponentType<never>);
        return screen;
      },
      (error: unknown) => {
        loads.delete(key);
        throw error;
      },
    );
    loads.set(key, pending as Promise<ComponentType<never>>);
  }
  return pending;
}

type LoadState<P> = { screen: ComponentType<P> } | { error: unknown } | null;

/** The component once its chunk is in; null while it loads. A failed load throws into the caller's error boundary. */
export function useLoadedScreen<P>(load: () => Promise<ComponentType<P>>): ComponentType<P> | null {
  const [state, set_state] = useState<LoadState<P>>(() => {
    const screen = loaded.get(load as Load) as ComponentType<P> | undefined;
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
