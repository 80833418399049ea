import { describe, expect, it } from "vitest";
import { NO_STEPS, step_painted, take_step, type HeldSteps, type StepPress } from "../../../../src/app/tabs/reviews/held_steps";

type Event = { press: Partial<StepPress> & { stamp: number; now: number } } | { painted: number };

/** Which presses of the run step, with every step's frame painted when the run says. */
function steps_taken(run: readonly Event[]): boolean[] {
  let steps: HeldSteps = NO_STEPS;
  const taken: boolean[] = [];
  for (const event of run) {
    if ("painted" in event) {
      steps = step_painted(steps, steps.last?.step ?? 0, event.painted);
      continue;
    }
    const answer = take_step(steps, { key: "j", held: true, ...event.press });
    steps = answer.steps;
    taken.push(answer.take);
  }
  return taken;
}

const press = (stamp: number, now: number, over: Partial<StepPress> = {}): Event => ({ press: { stamp, now, ...over } });
const painted = (at: number): Event => ({ painted: at });

describe("the steps of a held key", () => {
  it.each([
    // The page keeps up: a repeat every 40 ms, each step painted before the next.
    ["repeats pressed after each paint", [press(0, 1, { held: false }), painted(10), press(40, 41), painted(50), press(80, 81)], [true, true, true]],
    // Chromium's burst: the repeats come before the step's frame.
    ["repeats before the step's frame", [press(0, 1, { held: false }), press(40, 41), press(80, 81), painted(90), press(120, 121)], [true, false, false, true]],
    // WebKitGTK: a step took 200 ms; the repeats pressed meanwhile come one a frame after it.
    ["repeats pressed before the paint, handled after it", [press(0, 1, { held: false }), painted(200), press(40, 205), painted(210), press(80, 215), press(240, 241)], [true, false, false, true]],
    // Stamps 100 ms ahead of the page's clock, as WebKitGTK's may be: learned from the first press.
    ["stamps from a clock ahead of the page's", [press(100, 1, { held: false }), painted(200), press(140, 205), press(320, 221), painted(230), press(360, 261)], [true, false, true, true]],
    // Not held: pressed again after a release, or another key: always a step.
    ["a new press before the paint", [press(0, 1, { held: false }), press(5, 6, { held: false }), press(10, 11, { held: false })], [true, true, true]],
    ["another key before the paint", [press(0, 1, { held: false }), press(40, 41, { key: "k" }), press(80, 81)], [true, true, true]],
  ])("%s", (_name, run, taken) => {
    expect(steps_taken(run)).toEqual(taken);
  });

  it("takes the paint of the last step only", () => {
    const first = take_step(NO_STEPS, { key: "j", held: false, stamp: 0, now: 1 }).steps;
    const second = take_step(first, { key: "j", held: false, stamp: 5, now: 6 }).steps;
    const late = step_painted(second, 1, 20);
    expect(take_step(late, { key: "j", held: true, stamp: 30, now: 31 }).take).toBe(false);
    expect(take_step(step_painted(late, 2, 25), { key: "j", held: true, stamp: 30, now: 31 }).take).toBe(true);
  });
});
