import { afterEach, describe, expect, it, vi } from "vitest";
import { AfterFrameTask, after_next_frame, FRAMELESS_WAIT_MS } from "../../src/lib/after_next_frame";
import { fake_clock } from "../support/fake_clock";

/** Animation frames drawn only when the test says so, as a browser does once a task has ended. */
function frames() {
  let waiting: FrameRequestCallback[] = [];
  vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => waiting.push(callback));
  vi.stubGlobal("cancelAnimationFrame", (handle: number) => {
    waiting = waiting.map((callback, at) => (at === handle - 1 ? () => {} : callback));
  });
  return {
    draw() {
      const now = waiting;
      waiting = [];
      now.forEach((callback) => callback(0));
    },
  };
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("work after the next frame", () => {
  it("runs once, in a task after the frame is drawn, not before it", async () => {
    const clock = fake_clock();
    const page = frames();
    const ran: number[] = [];
    after_next_frame(clock, () => ran.push(clock.now()));
    await clock.advance(100);
    expect(ran).toEqual([]);
    page.draw();
    expect(ran).toEqual([]);
    await clock.advance(0);
    expect(ran).toHaveLength(1);
    await clock.advance(FRAMELESS_WAIT_MS * 2);
    page.draw();
    expect(ran).toHaveLength(1);
  });

  it("runs once in a hidden page that draws no frames, after a wait", async () => {
    const clock = fake_clock();
    frames();
    const ran: string[] = [];
    after_next_frame(clock, () => ran.push("ran"));
    await clock.advance(FRAMELESS_WAIT_MS - 1);
    expect(ran).toEqual([]);
    await clock.advance(1);
    expect(ran).toEqual(["ran"]);
    await clock.advance(FRAMELESS_WAIT_MS * 2);
    expect(ran).toEqual(["ran"]);
  });

  it("is cancelled before it ran, by the frame's way or the wait's", async () => {
    const clock = fake_clock();
    const page = frames();
    const ran: string[] = [];
    const cancel = after_next_frame(clock, () => ran.push("ran"));
    cancel();
    page.draw();
    await clock.advance(FRAMELESS_WAIT_MS * 2);
    expect(ran).toEqual([]);
  });
});

describe("a task done after the next frame", () => {
  it("is done once however often it was asked for before the frame, and again when asked after", async () => {
    const clock = fake_clock();
    const page = frames();
    let done = 0;
    const task = new AfterFrameTask(clock, () => done++);
    task.ask();
    task.ask();
    page.draw();
    task.ask();
    await clock.advance(0);
    expect(done).toBe(1);
    task.ask();
    page.draw();
    await clock.advance(0);
    expect(done).toBe(2);
  });

  it("is not done once cancelled, and can be asked for again", async () => {
    const clock = fake_clock();
    const page = frames();
    let done = 0;
    const task = new AfterFrameTask(clock, () => done++);
    task.ask();
    task.cancel();
    page.draw();
    await clock.advance(FRAMELESS_WAIT_MS * 2);
    expect(done).toBe(0);
    task.ask();
    await clock.advance(FRAMELESS_WAIT_MS);
    expect(done).toBe(1);
  });
});
