import { describe, expect, it } from "vitest";
import { ReadEvents, type ReadEvent } from "../../src/data/read_events";

describe("read events", () => {
  it("tells each key's listeners only, past a listener that fails, until they stop", () => {
    const events = new ReadEvents();
    const heard: string[] = [];
    const stop_a = events.on("a", (event) => heard.push(`a1 ${event.kind}`));
    events.on("a", () => {
      throw new Error("broken view");
    });
    events.on("a", (event) => heard.push(`a3 ${event.kind}`));
    events.on("b", (event) => heard.push(`b ${event.kind}`));

    const done: ReadEvent = { kind: "done", result: { ok: true } };
    events.emit("a", done);
    stop_a();
    events.emit("a", { kind: "invalidate" });
    expect(heard).toStrictEqual(["a1 done", "a3 done", "a3 invalidate"]);
  });

  it("knows whether anyone still shows a key", () => {
    const events = new ReadEvents();
    const stop_first = events.on("a", () => {});
    const stop_second = events.on("a", () => {});
    stop_first();
    expect(events.listened("a")).toBe(true);
    stop_second();
    stop_second();
    expect([events.listened("a"), events.listened("b")]).toStrictEqual([false, false]);
  });
});
