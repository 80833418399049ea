import { useEffect, useState } from "preact/hooks";
import { page_clock } from "../lib/page_clock";

const MINUTE_MS = 60_000;

// One ticker for the whole page: every text that ages is drawn from the same minute, so the top bar
// and a screen never tell two ages of the same read because their timers started apart.
const listeners = new Set<(now: number) => void>();
let shared_now: number | null = null;
let timer: unknown = null;

function tick(): void {
  shared_now = page_clock.now();
  for (const listener of listeners) listener(shared_now);
  timer = page_clock.setTimeout(tick, MINUTE_MS);
}

// While no ticker runs, the minute starts now.
function current(): number {
  if (timer === null || shared_now === null) shared_now = page_clock.now();
  return shared_now;
}

function subscribe(listener: (now: number) => void): () => void {
  listeners.add(listener);
  if (timer === null) {
    shared_now ??= page_clock.now();
    timer = page_clock.setTimeout(tick, MINUTE_MS);
  }
  return () => {
    listeners.delete(listener);
    if (listeners.size > 0) return;
    page_clock.clearTimeout(timer);
    timer = null;
    shared_now = null;
  };
}

/** The time now, renewed every minute, for texts like "read 5 minutes ago" that age while shown. */
export function useMinute(): number {
  const [now, set_now] = useState(current);
  useEffect(() => {
    const unsubscribe = subscribe(set_now);
    // The ticker may have moved on between this drawing and the subscription.
    if (shared_now !== now) set_now(current());
    return unsubscribe;
  }, []);
  return now;
}
