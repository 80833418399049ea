import { useEffect, useState } from "preact/hooks";

/** Long enough to span the gap between two letters typed in a row. */
export const SEARCH_PAUSE_MS = 120;

/**
 * The value once it has stayed the same for `pause_ms`, or at once when `at_once` says so: a search
 * box stays quick under the keys while the long list it filters is drawn again only when the typing
 * pauses, instead of once for every letter.
 */
export function useSettledValue<T>(value: T, pause_ms: number, at_once: (value: T) => boolean = () => false): T {
  const [settled, set_settled] = useState(value);
  const now = at_once(value);
  useEffect(() => {
    if (now) {
      set_settled(value);
      return;
    }
    const timer = setTimeout(() => set_settled(value), pause_ms);
    return () => clearTimeout(timer);
  }, [value, pause_ms, now]);
  return now ? value : settled;
}
