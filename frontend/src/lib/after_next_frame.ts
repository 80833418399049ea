// Work the page needs soon but not in the frame being made: what it asks for in the same task as a
// big change (a folder list of hundreds of apps) would lengthen the wait for that frame.
import type { PageClock } from "./page_clock";

// A page hidden behind the tray draws no frames; what waits for one still runs after this long.
export const FRAMELESS_WAIT_MS = 500;

/**
 * Runs the callback once, in a task of its own after the next frame is drawn: timers set from a
 * frame's animation callbacks run after its style, layout and paint. Where no frame comes (no
 * document, a hidden window), after `FRAMELESS_WAIT_MS` at the latest. Answers what cancels it.
 */
export function after_next_frame(clock: PageClock, callback: () => void): () => void {
  if (typeof requestAnimationFrame !== "function") {
    const soon = clock.setTimeout(callback, 0);
    return () => clock.clearTimeout(soon);
  }
  let done = false;
  const stop = () => {
    done = true;
    clock.clearTimeout(fallback);
    cancelAnimationFrame(frame);
  };
  const run = () => {
    if (done) return;
    stop();
    callback();
  };
  const fallback = clock.setTimeout(run, FRAMELESS_WAIT_MS);
  const frame = requestAnimationFrame(() => clock.setTimeout(run, 0));
  return stop;
}

/** Work asked for any number of times before the next frame and done once after it. */
export class AfterFrameTask {
  private cancel_pending: (() => void) | null = null;

  constructor(
    private readonly clock: PageClock,
    private readonly work: () => void,
  ) {}

  ask(): void {
    this.cancel_pending ??= after_next_frame(this.clock, () => {
      this.cancel_pending = null;
      this.work();
    });
  }

  /** Drops the work still waiting, if any (it was done otherwise, or is no longer wanted). */
  cancel(): void {
    this.cancel_pending?.();
    this.cancel_pending = null;
  }
}
