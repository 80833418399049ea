// A deterministic stand-in for the page clock: time moves only when a test advances it, timers
// fire in time order, and the random source is seeded or scripted.
import type { PageClock } from "../../src/lib/page_clock";

interface Timer {
  id: number;
  at: number;
  callback: () => void;
}

export interface FakeClock extends PageClock {
  /** Moves time forward by `ms`, firing every timer that falls due on the way, in time order,
   * and lets promises settle after each. */
  advance(ms: number): Promise<void>;
  /** Lets pending promise callbacks run without moving time. */
  settle(): Promise<void>;
  /** Timers set and not yet fired or cleared. */
  pending(): number;
  /** Due times of the pending timers, earliest first. */
  due(): number[];
}

export interface FakeClockOptions {
  start?: number;
  /** A seed for a small fixed generator, or the values `random` gives in turn (repeating). */
  random?: number | readonly number[];
}

// mulberry32: tiny, seeded, and good enough to scatter test delays.
function seeded(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function scripted(values: readonly number[]): () => number {
  let next = 0;
  return () => values[next++ % values.length] ?? 0;
}

/** A macrotask turn: every promise callback queued before it has run. */
function next_turn(): Promise<void> {
  return new Promise((resolve) => globalThis.setTimeout(resolve, 0));
}

export function fake_clock(options: FakeClockOptions = {}): FakeClock {
  let time = options.start ?? 1_700_000_000_000;
  let next_id = 1;
  const timers = new Map<number, Timer>();
  const random = Array.isArray(options.random)
    ? scripted(options.random)
    : seeded(typeof options.random === "number" ? options.random : 1);

  function earliest(): Timer | undefined {
    let first: Timer | undefined;
    for (const timer of timers.values()) {
      if (first === undefined || timer.at < first.at || (timer.at === first.at && timer.id < first.id)) first = timer;
    }
    return first;
  }

  return {
    now: () => time,
    random,
    setTimeout(callback, delayMs) {
      const id = next_id++;
      timers.set(id, { id, at: time + Math.max(0, delayMs), callback });
      return id;
    },
    clearTimeout(handle) {
      timers.delete(handle as number);
    },
    async advance(ms) {
      const end = time + ms;
      await next_turn();
      for (let timer = earliest(); timer !== undefined && timer.at <= end; timer = earliest()) {
        timers.delete(timer.id);
        time = timer.at;
        timer.callback();
        await next_turn();
      }
      time = end;
      await next_turn();
    },
    settle: next_turn,
    pending: () => timers.size,
    due: () => [...timers.values()].map((timer) => timer.at).sort((a, b) => a - b),
  };
}
