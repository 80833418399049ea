import { describe, expect, it } from "vitest";
import type { ReadEvent } from "../../src/data/read_events";
import { ReadRegistry, type ReadSelector, type RegistryTask } from "../../src/data/read_registry";
import { ReadScheduler, type SchedulerConfig } from "../../src/data/read_scheduler";
import { counted_list, type Looks } from "../support/counted_list";
import { fake_clock } from "../support/fake_clock";
import { outcome_of } from "../support/outcome_of";

interface Run {
  key: string;
  priority: number;
  resolve: (result: unknown) => void;
  reject: (failure: unknown) => void;
  settled: boolean;
}

type TaskShape = Partial<Omit<RegistryTask, "key" | "run">>;

/** A registry over a real scheduler on a fake clock; every read settles when the test says so. */
function harness(config: SchedulerConfig = {}) {
  const clock = fake_clock();
  const scheduler = new ReadScheduler({ clock, ...config });
  const events: [string, ReadEvent][] = [];
  const registry = new ReadRegistry(scheduler, { clock, onEvent: (key, event) => events.push([key, event]) });
  const runs: Run[] = [];

  function task(key: string, shape: TaskShape = {}): RegistryTask {
    const priority = shape.priority ?? 1;
    return {
      key,
      lanes: ["play"],
      accounts: [],
      priority,
      ...shape,
      run: () =>
        new Promise((resolve, reject) => {
          runs.push({ key, priority, resolve, reject, settled: false });
        }),
    };
  }

  function open_run(key: string): Run {
    const run = runs.find((r) => r.key === key && !r.settled);
    if (run === undefined) throw new Error(`${key} is not running`);
    run.settled = true;
    return run;
  }

  return {
    clock,
    scheduler,
    registry,
    events,
    task,
    read: (key: string, shape: TaskShape = {}, force = false) => registry.read(task(key, shape), { force }),
    started: () => runs.map((run) => run.key),
    async finish(key: string, result: unknown = { ok: true, data: key }) {
      open_run(key).resolve(result);
      await clock.settle();
    },
    async fail(key: string, failure: unknown) {
      open_run(key).reject(failure);
      await clock.settle();
    },
  };
}

describe("sharing one read per key", () => {
  it("hands every caller of a key in flight the same read", async () => {
    const h = harness();
    const first = h.read("k");
    const second = h.read("k");
    expect(h.started()).toStrictEqual(["k"]);

    await h.finish("k", { ok: true, data: 1 });
    await expect(first).resolves.toStrictEqual({ ok: true, data: 1 });
    await expect(second).resolves.toStrictEqual({ ok: true, data: 1 });
  });

  it.each<[string, number, boolean, boolean]>([
    ["reuses a success 19.9 s old", 19_900, false, false],
    ["reads again once a success is 20 s old", 20_000, false, true],
    ["reads again inside 20 s when forced", 5_000, true, true],
  ])("%s", async (_case, later, force, reads_again) => {
    const h = harness();
    void h.read("k");
    await h.finish("k", { ok: true, data: "first" });
    await h.clock.advance(later);

    const again = outcome_of(h.read("k", {}, force));
    await h.clock.settle();
    expect(h.started()).toStrictEqual(reads_again ? ["k", "k"] : ["k"]);
    if (!reads_again) expect(again.value).toStrictEqual({ ok: true, data: "first" });
  });

  it("does not reuse a failed read", async () => {
    const h = harness();
    void h.read("k").catch(() => {});
    await h.fail("k", new Error("403 forbidden"));
    void h.read("k");
    expect(h.started()).toStrictEqual(["k", "k"]);
  });

  it("lifts the priority of a queued read when a second caller is more urgent", async () => {
    const h = harness({ limits: { play: 1 } });
    void h.read("blocker");
    void h.read("auto", { priority: 1 });
    void h.read("tab", { priority: 2 });
    void h.read("tab", { priority: 0 });
    await h.finish("blocker");
    expect(h.started()).toStrictEqual(["blocker", "tab"]);
  });

  it("never starts a second run of a key whose run finished a moment before its callers heard", async () => {
    const h = harness();
    let runs = 0;
    const task: RegistryTask = { ...h.task("k"), run: async () => ++runs };
    const first = h.registry.read(task);
    // The run has settled in the scheduler; the registry hears of it a moment later.
    await Promise.resolve();
    const second = h.registry.read(task);
    await expect(first).resolves.toBe(1);
    await expect(second).resolves.toBe(1);
    expect(runs).toBe(1);
  });
});

describe("groups", () => {
  it("makes a read of a covered key wait for the group, then read", async () => {
    const h = harness();
    let finish_group!: () => void;
    const group = h.registry.group({
      key: "*\u001freadAll",
      tags: ["all"],
      covers: ["a"],
      run: () => new Promise<boolean>((resolve) => (finish_group = () => resolve(true))),
    });
    const read = outcome_of(h.read("a"));
    await h.clock.settle();
    expect(h.started()).toStrictEqual([]);
    expect(h.registry.active("a")).toBe(true);

    finish_group();
    await expect(group).resolves.toBe(true);
    expect(h.started()).toStrictEqual(["a"]);
    await h.finish("a", { ok: true, data: "a" });
    expect(read.value).toStrictEqual({ ok: true, data: "a" });
  });

  it("lets a waiting read take the fresh result the group produced", async () => {
    const h = harness();
    const group = h.registry.group({
      key: "*\u001freadAll",
      covers: ["a"],
      run: async (handle) => {
        handle.release("a");
        return h.read("a");
      },
    });
    const waiting = outcome_of(h.read("a"));
    await h.clock.settle();
    expect(h.started()).toStrictEqual(["a"]);

    await h.finish("a", { ok: true, data: "from the group" });
    await group;
    await h.clock.settle();
    expect(h.started()).toStrictEqual(["a"]);
    expect(waiting.value).toStrictEqual({ ok: true, data: "from the group" });
  });

  it("goes on with the waiting read when the group fails", async () => {
    const h = harness();
    const group = outcome_of(
      h.registry.group({ key: "g", covers: ["a"], run: () => Promise.reject(new Error("no apps")) }),
    );
    void h.read("a");
    await h.clock.settle();
    expect(group.error).toStrictEqual(new Error("no apps"));
    expect(h.started()).toStrictEqual(["a"]);
  });

  it("runs a group once while it is in flight and tells no done or error of it", async () => {
    const h = harness();
    let runs = 0;
    const definition = { key: "g", tags: ["import"], covers: [], run: async () => ++runs };
    const first = h.registry.group(definition);
    const second = h.registry.group(definition);
    expect(second).toBe(first);
    await expect(first).resolves.toBe(1);
    expect(runs).toBe(1);
    expect(h.events).toStrictEqual([]);
    expect(h.registry.state("g").lastAt).not.toBeNull();
  });

  it("counts a group as in flight for the tags it carries and the keys it still covers", async () => {
    const h = harness();
    let release!: (key: string) => void;
    let finish!: () => void;
    void h.registry.group({
      key: "*\u001freadAll",
      tags: ["all"],
      covers: ["a", "b"],
      run: (handle) => {
        release = handle.release;
        return new Promise<void>((resolve) => (finish = resolve));
      },
    });
    await h.clock.settle();
    expect(h.registry.state({ tags: ["all"] }).inFlight).toBe(1);
    expect(h.registry.state("a").busy).toBe(true);

    const version = h.registry.version();
    release("a");
    expect(h.registry.version()).toBeGreaterThan(version);
    expect(h.registry.state("a").busy).toBe(false);
    expect(h.registry.state("b").busy).toBe(true);
    finish();
  });
});

describe("cancelling", () => {
  it("takes a queued read out of the queue and leaves the last good read as it was", async () => {
    const h = harness({ limits: { play: 1 } });
    void h.read("k");
    await h.finish("k", { ok: true, data: "old" });
    const done_at = h.registry.state("k").lastAt;
    await h.clock.advance(30_000);

    void h.read("blocker");
    const read = outcome_of(h.read("k"));
    h.registry.cancel("k");
    await h.clock.settle();

    expect(read.error).toStrictEqual(new Error("cancelled"));
    expect(h.registry.state("k")).toMatchObject({ busy: false, error: null, lastAt: done_at });
    expect(h.events.filter(([key]) => key === "k").at(-1)).toStrictEqual(["k", { kind: "error", error: "cancelled" }]);
  });

  it("asks a running read to stop through its own cancel and records no error", async () => {
    const h = harness();
    const cancelled: string[] = [];
    const read = outcome_of(h.read("k", { cancel: () => cancelled.push("k") }));
    h.registry.cancel({ tags: ["all"], keys: ["k"] });
    expect(cancelled).toStrictEqual(["k"]);

    await h.fail("k", { code: -1, message: "Cancelled by the user" });
    expect(read.error).toStrictEqual({ code: -1, message: "Cancelled by the user" });
    expect(h.registry.state("k")).toMatchObject({ error: null, lastAt: null });
  });

  it("leaves groups running", async () => {
    const h = harness();
    const group = outcome_of(h.registry.group({ key: "g", tags: ["all"], covers: [], run: async () => "done" }));
    h.registry.cancel({ tags: ["all"] });
    await h.clock.settle();
    expect(group.value).toBe("done");
  });
});

describe("state", () => {
  it("has no time and no just-now flag while one of two keys was never read", async () => {
    const h = harness();
    void h.read("a");
    await h.finish("a");
    expect(h.registry.state({ keys: ["a", "b"] })).toStrictEqual({
      busy: false,
      inFlight: 0,
      justNow: false,
      lastAt: null,
      error: null,
      pausedUntil: null,
    });
  });

  it("gives the oldest time of keys that were all read, just now while all are recent", async () => {
    const h = harness();
    void h.read("a");
    await h.finish("a");
    const a_at = h.clock.now();
    await h.clock.advance(5_000);
    void h.read("b");
    await h.finish("b");
    expect(h.registry.state({ keys: ["a", "b"] })).toMatchObject({ lastAt: a_at, justNow: true });

    void h.read("a", {}, true);
    expect(h.registry.state({ keys: ["a", "b"] })).toMatchObject({ justNow: false, busy: true });
  });

  it.each<[string, ReadSelector, number]>([
    ["its key", "a", 1],
    ["one of its tags", { tags: ["app:x"] }, 2],
    ["a tag that is its key", { tags: ["a"] }, 1],
    ["keys and tags together, each read once", { keys: ["a"], tags: ["all"] }, 2],
    ["neither", { keys: ["c"], tags: ["import"] }, 0],
  ])("counts a read in flight when the selector names %s", (_case, selector, count) => {
    const h = harness();
    void h.read("a", { tags: ["all", "app:x"] });
    void h.read("b", { tags: ["all", "app:x"] });
    expect(h.registry.state(selector).inFlight).toBe(count);
  });

  it("shows the error of exactly one failed key", async () => {
    const h = harness();
    void h.read("a").catch(() => {});
    await h.fail("a", "403 forbidden");
    void h.read("b");
    await h.finish("b");
    expect(h.registry.state("a").error).toBe("403 forbidden");
    expect(h.registry.state({ keys: ["a", "b"] }).error).toBeNull();
  });

  it("shows how long the store holds back the accounts of the keys", async () => {
    const h = harness({
      classify: () => ({ quota: { credential: "apple:A", limit: 3600, remaining: 100 } }),
    });
    void h.read("status", { lanes: ["apple"], accounts: ["apple:A"] });
    await h.finish("status");
    const until = h.clock.now() + 600_000;

    expect(h.registry.state("status").pausedUntil).toBe(until);
    void h.read("testflight", { lanes: ["apple"], accounts: ["apple:A"] });
    expect(h.registry.state({ tags: [], keys: ["other"] }).pausedUntil).toBeNull();
    expect(h.registry.state("testflight")).toMatchObject({ busy: true, pausedUntil: until });
  });

  it("turns the just-now flag off by itself once the reads have aged, also for a later read", async () => {
    const h = harness();
    let changes = 0;
    h.registry.subscribe(() => changes++);
    void h.read("a");
    await h.finish("a");
    await h.clock.advance(10_000);
    void h.read("b");
    await h.finish("b");

    changes = 0;
    await h.clock.advance(10_050);
    expect(changes).toBe(1);
    expect(h.registry.state("a").justNow).toBe(false);
    expect(h.registry.state("b").justNow).toBe(true);

    await h.clock.advance(10_000);
    expect(changes).toBe(2);
    expect(h.registry.state("b").justNow).toBe(false);
    expect(h.clock.pending()).toBe(0);
  });
});

describe("thousands of reads in flight", () => {
  // A read of everything puts a read per app and method on record at once, and every one of them
  // tells the registry's followers, who ask for the state of a tag each time.
  const READS = 2_000;

  function follow_read_of_everything(group: boolean): Looks {
    const h = harness();
    const looks: Looks = { count: 0 };
    const keys = Array.from({ length: READS }, (_, n) => `k${n}`);
    const later = keys.map((key) => `${key} later`);
    if (group) void h.registry.group({ key: "*\u001freadAll", tags: ["all"], covers: later, run: () => new Promise(() => {}) });
    for (let follower = 0; follower < 3; follower += 1) h.registry.subscribe(() => void h.registry.state({ tags: ["all"] }));
    for (const key of keys) void h.read(key, { tags: ["all"], accounts: counted_list(["play:A"], looks) }).catch(() => {});
    expect(h.registry.state({ tags: ["all"] }).inFlight).toBe(READS + (group ? 1 : 0));
    return looks;
  }

  it.each([
    ["alone", false],
    ["beside a group that covers as many keys", true],
  ])("looks at each read's accounts a few times, not at every change of the others (%s)", (_case, group) => {
    expect(follow_read_of_everything(group).count).toBeLessThan(10 * READS);
  });

  it("keeps the state of a tag right as reads end and the group lets keys go", async () => {
    const h = harness();
    let release!: (key: string) => void;
    void h.registry.group({ key: "g", tags: ["all"], covers: ["a", "b"], run: (handle) => ((release = handle.release), new Promise(() => {})) });
    await h.clock.settle();
    release("a");
    void h.read("a", { tags: ["all", "app:x"], lanes: ["apple"], accounts: ["apple:A"] });
    void h.read("c", { tags: ["app:x"], lanes: ["play"], accounts: ["play:B"] });
    expect(h.registry.state({ tags: ["all"] }).inFlight).toBe(2);
    expect(h.registry.state({ tags: ["app:x"] }).inFlight).toBe(2);
    await h.finish("a");
    expect(h.registry.state({ tags: ["all"] }).inFlight).toBe(1);
    expect(h.registry.state({ tags: ["app:x"] }).inFlight).toBe(1);
    await h.finish("c");
    expect(h.registry.state({ tags: ["app:x"] })).toMatchObject({ inFlight: 0, busy: false });
    expect(h.registry.state("b").busy).toBe(true);
  });
});

describe("invalidate", () => {
  it("forgets the matching keys, so the next read reads and the state shows them unread", async () => {
    const h = harness();
    for (const key of ["app\u001fscan\u001f{}", "app\u001fapple.status\u001f{}", "other\u001fscan\u001f{}"]) {
      void h.read(key);
      await h.finish(key);
    }
    const removed = h.registry.invalidate((key) => key.startsWith("app\u001f"));
    expect(removed.sort()).toStrictEqual(["app\u001fapple.status\u001f{}", "app\u001fscan\u001f{}"]);
    expect(h.registry.state("app\u001fscan\u001f{}").lastAt).toBeNull();
    expect(h.registry.recent("other\u001fscan\u001f{}")).toStrictEqual({ ok: true, data: "other\u001fscan\u001f{}" });

    void h.read("app\u001fscan\u001f{}");
    expect(h.started().filter((key) => key === "app\u001fscan\u001f{}")).toHaveLength(2);
  });

  it("keeps the last good answer of a key past the reuse window, until a failure or an invalidation", async () => {
    const h = harness();
    expect(h.registry.kept("k")).toBeUndefined();
    void h.read("k");
    await h.finish("k", { ok: true, data: "first" });
    await h.clock.advance(3_600_000);
    expect(h.registry.recent("k")).toBeUndefined();
    expect(h.registry.kept("k")).toStrictEqual({ result: { ok: true, data: "first" }, at: h.clock.now() - 3_600_000 });
    void h.read("k").catch(() => {});
    await h.fail("k", new Error("403 forbidden"));
    expect(h.registry.kept("k")).toBeUndefined();
    void h.read("k");
    await h.finish("k", { ok: true, data: "second" });
    h.registry.invalidate((key) => key === "k");
    expect(h.registry.kept("k")).toBeUndefined();
  });

  it("reads again after a read that was in flight when its key was invalidated", async () => {
    const h = harness();
    const before = h.read("k");
    h.registry.invalidate((key) => key === "k");
    const after = h.read("k");
    expect(h.started()).toStrictEqual(["k"]);

    await h.finish("k", { ok: true, data: "before the write" });
    await expect(before).resolves.toStrictEqual({ ok: true, data: "before the write" });
    expect(h.started()).toStrictEqual(["k", "k"]);
    expect(h.registry.recent("k")).toBeUndefined();

    await h.finish("k", { ok: true, data: "after the write" });
    await expect(after).resolves.toStrictEqual({ ok: true, data: "after the write" });
    expect(h.registry.recent("k")).toStrictEqual({ ok: true, data: "after the write" });
  });
});

describe("events", () => {
  it("tells start, then done with the result or error with the failure text", async () => {
    const h = harness();
    void h.read("a");
    void h.read("b").catch(() => {});
    await h.finish("a", { ok: false, error: "tool said no" });
    await h.fail("b", { message: "sidecar stopped" });
    expect(h.events).toStrictEqual([
      ["a", { kind: "start" }],
      ["b", { kind: "start" }],
      ["a", { kind: "done", result: { ok: false, error: "tool said no" } }],
      ["b", { kind: "error", error: "sidecar stopped" }],
    ]);
  });
});
