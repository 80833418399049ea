// When the stores were last read, as far as a finished read tells it. A "Refresh all" (or the first
// read) ends its portfolio part first and goes on with the apps' reads: the live answer is new by
// then, but the stores are not read until the rest is done too.

const whole_second = (ms: number) => Math.floor(ms / 1000) * 1000;

export class SettledReadTime {
  /** When the running reads were first seen; null while none run. */
  private since: number | null = null;
  private settled: string | null = null;

  /** The time to show for the live answer's time `at`, while reads run or not, at the time `now`. */
  shown(at: string | null, reading: boolean, now: number): string | null {
    if (!reading) {
      this.since = null;
      this.settled = at;
      return at;
    }
    this.since ??= now;
    // A time from before the reads began is a finished read's (a saved one, say). The host stamps
    // its answers to the whole second, so one stamped in the second the reads began is theirs.
    if (at !== null && Date.parse(at) < whole_second(this.since)) this.settled = at;
    return this.settled;
  }
}
