import { describe, expect, it } from "vitest";
import { auto_read_delay, AutoSchedule } from "../../src/data/auto_schedule";
import { fake_clock } from "../support/fake_clock";

const MINUTE = 60_000;

describe("auto_read_delay", () => {
  it.each([
    [15, 0, 15],
    [15, 1, 30],
    [15, 2, 60],
    [15, 3, 120],
    [15, 4, 120],
    [15, 9, 120],
    [5, 3, 40],
    [5, 4, 80],
    [60, 1, 120],
    [15, -2, 15],
  ])("at %i minutes after %i failures waits %i minutes, a tenth either way at most", (minutes, failures, expected) => {
    expect(auto_read_delay(minutes, failures, 0.5)).toBe(expected * MINUTE);
    expect(auto_read_delay(minutes, failures, 0)).toBe(Math.round(expected * MINUTE * 0.9));
    const highest = auto_read_delay(minutes, failures, 0.999_999);
    expect(highest).toBeLessThanOrEqual(Math.round(expected * MINUTE * 1.1));
    expect(highest).toBeGreaterThan(expected * MINUTE * 1.09);
  });
});

/** A schedule whose runs end as the test scripts them, with the times they started. */
function scripted_schedule(results: boolean[], random = 0.5) {
  const clock = fake_clock({ start: 0, random: [random] });
  const started: number[] = [];
  const schedule = new AutoSchedule(clock, async () => {
    started.push(clock.now());
    return results.shift() ?? true;
  });
  return { clock, started, schedule };
}

describe("the automatic schedule", () => {
  it("doubles the wait after each failed run and returns to the interval after a success", async () => {
    const { clock, started, schedule } = scripted_schedule([false, false, false, true, true]);
    schedule.configure(true, 5);
    await clock.advance(85 * MINUTE);
    const waits = started.map((at, n) => (at - (started[n - 1] ?? 0)) / MINUTE);
    expect(waits).toEqual([5, 10, 20, 40, 5, 5]);
  });

  it.each([
    [0, 13.5],
    [0.999, 16.497],
  ])("scatters the wait by the random draw %f", async (random, minutes) => {
    const { clock, schedule } = scripted_schedule([], random);
    schedule.configure(true, 15);
    expect(clock.due()).toEqual([Math.round(minutes * MINUTE)]);
  });

  it("sets no timer at 0 minutes or while off, and starts anew with no failures counted on a change", async () => {
    const { clock, started, schedule } = scripted_schedule([false, false]);
    schedule.configure(true, 0);
    expect(clock.pending()).toBe(0);
    schedule.configure(true, 5);
    await clock.advance(15 * MINUTE);
    expect(started).toEqual([5 * MINUTE, 15 * MINUTE]);
    schedule.configure(true, 15);
    expect(clock.due()).toEqual([30 * MINUTE]);
    schedule.configure(false, 15);
    expect(clock.pending()).toBe(0);
  });

  it.each([
    [61_000, 1],
    [60_000, 0],
    [10_000, 0],
  ])("after %i ms out of view runs %i time(s)", async (hidden_ms, runs) => {
    const { clock, started, schedule } = scripted_schedule([]);
    schedule.configure(true, 0);
    schedule.visibility(true);
    await clock.advance(hidden_ms);
    schedule.visibility(false);
    await clock.settle();
    expect(started).toHaveLength(runs);
  });

  it("reads nothing when the window comes back while automatic reading is off", async () => {
    const { clock, started, schedule } = scripted_schedule([]);
    schedule.visibility(true);
    await clock.advance(5 * MINUTE);
    schedule.visibility(false);
    await clock.settle();
    expect(started).toEqual([]);
  });

  it("runs one at a time: a run that finds another going counts as done", async () => {
    const clock = fake_clock({ start: 0 });
    let finish!: (ok: boolean) => void;
    let runs = 0;
    const schedule = new AutoSchedule(clock, () => {
      runs += 1;
      return new Promise<boolean>((resolve) => (finish = resolve));
    });
    const first = schedule.run();
    expect(await schedule.run()).toBe(true);
    finish(false);
    expect(await first).toBe(false);
    expect(runs).toBe(1);
  });

  it("counts a run that throws as failed", async () => {
    const clock = fake_clock({ start: 0, random: [0.5] });
    const started: number[] = [];
    const schedule = new AutoSchedule(clock, async () => {
      started.push(clock.now());
      throw new Error("boom");
    });
    schedule.configure(true, 5);
    await clock.advance(16 * MINUTE);
    expect(started).toEqual([5 * MINUTE, 15 * MINUTE]);
  });
});
