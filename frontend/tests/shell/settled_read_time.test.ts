import { describe, expect, it } from "vitest";
import { SettledReadTime } from "../../src/shell/settled_read_time";

const AT = (minute: number) => new Date(Date.UTC(2025, 2, 14, 12, minute)).toISOString();
const NOW = (minute: number) => Date.parse(AT(minute));

// Each step: the live answer's time, whether reads run, the time now, and the time shown.
type Step = [at: string | null, reading: boolean, now: number, shown: string | null];

describe("the time of the last finished read", () => {
  it.each<[string, Step[]]>([
    [
      "the first read: not read until all of it is done",
      [
        [null, false, NOW(0), null],
        [null, true, NOW(1), null],
        [AT(2), true, NOW(2), null],
        [AT(2), false, NOW(5), AT(2)],
      ],
    ],
    [
      "a refresh keeps the time of the read before it while its apps are read",
      [
        [AT(0), false, NOW(30), AT(0)],
        [AT(0), true, NOW(31), AT(0)],
        [AT(32), true, NOW(32), AT(0)],
        [AT(32), false, NOW(40), AT(32)],
      ],
    ],
    [
      "a saved read that arrives once the reads run is a finished one",
      [
        [null, true, NOW(10), null],
        [AT(0), true, NOW(10), AT(0)],
        [AT(11), true, NOW(11), AT(0)],
      ],
    ],
    [
      // The host stamps a live answer to the whole second, at the start of the read.
      "a live answer stamped in the second the reads began is the running read's",
      [
        [AT(0), false, NOW(30), AT(0)],
        [AT(0), true, NOW(31) + 400, AT(0)],
        [AT(31), true, NOW(31) + 900, AT(0)],
        [AT(31), false, NOW(33), AT(31)],
      ],
    ],
  ])("%s", (_case, steps) => {
    const time = new SettledReadTime();
    expect(steps.map(([at, reading, now]) => time.shown(at, reading, now))).toEqual(steps.map((step) => step[3]));
  });
});
