// The automatic reading of every app: every N minutes, waiting longer after runs that failed (so a
// store that is down is not asked again and again), and once more when the window comes back after
// a while out of view. The waits are scattered by ±10 % so that many windows do not read in step.
import type { PageClock } from "../lib/page_clock";

const MINUTE_MS = 60_000;
const MAX_DELAY_MS = 2 * 60 * MINUTE_MS;
const MAX_DOUBLINGS = 4;
/** Out of view longer than this, the window reads again when it comes back. */
export const HIDDEN_RERUN_MS = 60_000;

/** The wait before the next automatic run; `random` lies in [0, 1). */
export function auto_read_delay(minutes: number, failures: number, random: number): number {
  const doublings = Math.min(Math.max(failures, 0), MAX_DOUBLINGS);
  const base = minutes * MINUTE_MS * 2 ** doublings;
  return Math.round(Math.min(base, MAX_DELAY_MS) * (0.9 + 0.2 * random));
}

export class AutoSchedule {
  private active = false;
  private everyMinutes = 0;
  private failures = 0;
  private timer: unknown = undefined;
  /** Bumped at every restart, so a run that ends after one does not set a timer of the old plan. */
  private generation = 0;
  private running: Promise<boolean> | null = null;
  private hiddenAt: number | null = null;

  constructor(
    private readonly clock: PageClock,
    private readonly read: () => Promise<boolean>,
  ) {}

  /** Starts anew, with no failures counted, whenever the switch or the interval changes. */
  configure(autoRead: boolean, everyMinutes: number): void {
    if (autoRead === this.active && everyMinutes === this.everyMinutes) return;
    this.stop();
    this.active = autoRead;
    this.everyMinutes = everyMinutes;
    if (autoRead) this.arm();
  }

  stop(): void {
    this.generation += 1;
    this.failures = 0;
    this.active = false;
    if (this.timer !== undefined) this.clock.clearTimeout(this.timer);
    this.timer = undefined;
  }

  visibility(hidden: boolean): void {
    if (hidden) {
      this.hiddenAt = this.clock.now();
      return;
    }
    const away = this.hiddenAt === null ? 0 : this.clock.now() - this.hiddenAt;
    this.hiddenAt = null;
    if (this.active && away > HIDDEN_RERUN_MS) void this.run();
  }

  /** One automatic run at a time: a run that finds another going counts as done. */
  run(): Promise<boolean> {
    if (this.running !== null) return Promise.resolve(true);
    const run = this.read().catch(() => false);
    this.running = run;
    return run.finally(() => {
      this.running = null;
    });
  }

  private arm(): void {
    if (this.everyMinutes === 0) return;
    const generation = this.generation;
    const delay = auto_read_delay(this.everyMinutes, this.failures, this.clock.random());
    this.timer = this.clock.setTimeout(async () => {
      this.timer = undefined;
      const ok = await this.run();
      if (generation !== this.generation) return;
      this.failures = ok ? 0 : this.failures + 1;
      this.arm();
    }, delay);
  }
}
