/** Time, timers and chance as the page's services use them; tests hand in a fake. */
export interface PageClock {
  /** Milliseconds since the epoch. */
  now(): number;
  setTimeout(callback: () => void, delayMs: number): unknown;
  clearTimeout(handle: unknown): void;
  /** A number from 0 up to, not including, 1. */
  random(): number;
}

// Wrapped rather than passed on: the browser's timer functions refuse any `this` but the window.
export const page_clock: PageClock = {
  now: () => Date.now(),
  setTimeout: (callback, delayMs) => globalThis.setTimeout(callback, delayMs),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof globalThis.setTimeout>),
  random: () => Math.random(),
};
