import { describe, expect, it } from "vitest";
import {
  ReadScheduler,
  type ReadClassification,
  type ReadLane,
  type ReadTask,
  type SchedulerConfig,
} from "../../src/data/read_scheduler";
import { classify_read_result } from "../../src/data/classify_read_result";
import { counted_list, type Looks } from "../support/counted_list";
import { fake_clock, type FakeClockOptions } from "../support/fake_clock";
import { outcome_of } from "../support/outcome_of";

interface Run {
  key: string;
  at: number;
  resolve: (result: unknown) => void;
  reject: (failure: unknown) => void;
  settled: boolean;
}

type TaskShape = Partial<Omit<ReadTask, "key" | "run">>;

const START = 1_700_000_000_000;

/** A scheduler on a fake clock whose tasks settle only when the test says so. */
function harness(config: SchedulerConfig = {}, clock_options: FakeClockOptions = {}) {
  const clock = fake_clock({ start: START, ...clock_options });
  const scheduler = new ReadScheduler({ clock, ...config });
  const runs: Run[] = [];

  function task(key: string, shape: TaskShape = {}): ReadTask {
    return {
      key,
      lanes: ["play"],
      accounts: [],
      priority: 1,
      ...shape,
      run: () =>
        new Promise((resolve, reject) => {
          const run: Run = { key, at: clock.now(), resolve, reject, settled: false };
          runs.push(run);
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
    runs,
    task,
    enqueue: (key: string, shape: TaskShape = {}) => scheduler.enqueue(task(key, shape)),
    started: () => runs.map((run) => run.key),
    /** Start times of the key's runs, in ms from the harness's start. */
    starts_of: (key: string) => runs.filter((run) => run.key === key).map((run) => run.at - START),
    async finish(key: string, result: unknown = { ok: true }) {
      open_run(key).resolve(result);
      await clock.settle();
    },
    async fail(key: string, failure: unknown) {
      open_run(key).reject(failure);
      await clock.settle();
    },
  };
}


function keys(prefix: string, count: number): string[] {
  return Array.from({ length: count }, (_, i) => `${prefix}${i + 1}`);
}

describe("lanes", () => {
  it.each<[string, SchedulerConfig, ReadLane, number]>([
    ["apple runs 4 by default", {}, "apple", 4],
    ["play runs 4 by default", {}, "play", 4],
    ["local runs 2 by default", {}, "local", 2],
    ["a given limit replaces the default of its lane", { limits: { apple: 1 } }, "apple", 1],
    ["a given map keeps the defaults of the lanes it leaves out", { limits: { apple: 1 } }, "play", 4],
    ["a limit of 0 still lets one read run", { limits: { local: 0 } }, "local", 1],
    ["a negative limit counts as 1", { limits: { play: -3 } }, "play", 1],
  ])("%s", async (_case, config, lane, limit) => {
    const h = harness(config);
    for (const key of keys("r", limit + 2)) void h.enqueue(key, { lanes: [lane] });
    expect(h.started()).toStrictEqual(keys("r", limit));

    await h.finish("r1");
    expect(h.started()).toStrictEqual(keys("r", limit + 1));
  });

  it("keeps other lanes going while one is full", () => {
    const h = harness();
    for (const key of keys("play", 5)) void h.enqueue(key, { lanes: ["play"] });
    void h.enqueue("apple1", { lanes: ["apple"] });
    void h.enqueue("local1", { lanes: ["local"] });
    expect(h.started()).toStrictEqual(["play1", "play2", "play3", "play4", "apple1", "local1"]);
  });

  it("lets a task holding two lanes block both until it finishes", async () => {
    const h = harness({ limits: { apple: 1 } });
    void h.enqueue("portfolio", { lanes: ["apple", "play"] });
    void h.enqueue("apple-status", { lanes: ["apple"] });
    void h.enqueue("listings", { lanes: ["local"] });
    void h.enqueue("play-status", { lanes: ["play"] });
    expect(h.started()).toStrictEqual(["portfolio", "listings", "play-status"]);

    await h.finish("portfolio");
    expect(h.started()).toStrictEqual(["portfolio", "listings", "play-status", "apple-status"]);
  });

  it("starts waiting reads when setLimits raises a limit, and lets running ones finish when it lowers one", async () => {
    const h = harness({ limits: { play: 1 } });
    for (const key of keys("r", 4)) void h.enqueue(key);
    expect(h.started()).toStrictEqual(["r1"]);

    h.scheduler.setLimits({ play: 3 });
    expect(h.started()).toStrictEqual(["r1", "r2", "r3"]);

    h.scheduler.setLimits({ play: 1 });
    await h.finish("r1");
    await h.finish("r2");
    expect(h.started()).toStrictEqual(["r1", "r2", "r3"]);
    await h.finish("r3");
    expect(h.started()).toStrictEqual(["r1", "r2", "r3", "r4"]);
  });

  it("merges setLimits over the current limits", async () => {
    const h = harness({ limits: { play: 1 } });
    h.scheduler.setLimits({ apple: 2 });
    for (const key of keys("p", 2)) void h.enqueue(key, { lanes: ["play"] });
    for (const key of keys("a", 3)) void h.enqueue(key, { lanes: ["apple"] });
    expect(h.started()).toStrictEqual(["p1", "a1", "a2"]);
  });
});

describe("start order", () => {
  it("starts by priority, then in the order queued", async () => {
    const h = harness({ limits: { play: 1 } });
    void h.enqueue("blocker", { priority: 0 });
    void h.enqueue("background", { priority: 2 });
    void h.enqueue("auto1", { priority: 1 });
    void h.enqueue("asked", { priority: 0 });
    void h.enqueue("auto2", { priority: 1 });
    for (const key of ["blocker", "asked", "auto1", "auto2"]) await h.finish(key);
    expect(h.started()).toStrictEqual(["blocker", "asked", "auto1", "auto2", "background"]);
  });

  it("promotes a queued task when the same key is asked for more urgently, and never demotes it", async () => {
    const h = harness({ limits: { play: 1 } });
    void h.enqueue("blocker");
    void h.enqueue("auto1", { priority: 1 });
    void h.enqueue("auto2", { priority: 1 });
    void h.enqueue("tab", { priority: 2 });
    void h.enqueue("tab", { priority: 0 });
    void h.enqueue("auto2", { priority: 2 });
    for (const key of ["blocker", "tab", "auto1"]) await h.finish(key);
    expect(h.started()).toStrictEqual(["blocker", "tab", "auto1", "auto2"]);
  });

  it("starts a ready task behind a more urgent one that must still wait", () => {
    const h = harness();
    void h.enqueue("first", { accounts: ["play:a"] });
    void h.enqueue("urgent", { accounts: ["play:a"], priority: 0 });
    void h.enqueue("other", { accounts: ["play:b"], priority: 2 });
    expect(h.started()).toStrictEqual(["first", "other"]);
  });
});

describe("one task per key", () => {
  it("hands a second caller of a running key the same promise and never runs its task", async () => {
    const h = harness();
    let second_ran = false;
    const first = h.enqueue("k");
    const second = h.scheduler.enqueue({ ...h.task("k"), run: async () => void (second_ran = true) });
    expect(second).toBe(first);
    expect(h.scheduler.isRunning("k")).toBe(true);

    await h.finish("k", { ok: true, data: 7 });
    await expect(second).resolves.toStrictEqual({ ok: true, data: 7 });
    expect(second_ran).toBe(false);
    expect(h.started()).toStrictEqual(["k"]);
  });

  it("hands a second caller of a queued key the same promise", () => {
    const h = harness({ limits: { play: 1 } });
    void h.enqueue("blocker");
    const first = h.enqueue("k");
    expect(h.enqueue("k")).toBe(first);
    expect(h.scheduler.has("k")).toBe(true);
    expect(h.scheduler.isRunning("k")).toBe(false);
    expect(h.scheduler.stats().queued).toBe(1);
  });

  it("reads a key again once its earlier read finished", async () => {
    const h = harness();
    const first = h.enqueue("k");
    await h.finish("k");
    expect(h.scheduler.has("k")).toBe(false);
    const second = h.enqueue("k");
    expect(second).not.toBe(first);
    expect(h.started()).toStrictEqual(["k", "k"]);
  });
});

describe("a long queue", () => {
  // A read of everything queues a read per app and method at once, thousands behind full lanes.
  it("queues thousands of reads with work that grows with them, not with their square, and starts them in order", async () => {
    const h = harness({ limits: { play: 4 } });
    const looks: Looks = { count: 0 };
    const queued = keys("k", 2_000);
    const done = queued.map((key) => h.enqueue(key, { lanes: counted_list(["play"], looks) }));
    expect(looks.count).toBeLessThan(10 * queued.length);
    expect(h.started()).toStrictEqual(queued.slice(0, 4));

    for (const key of queued.slice(0, 100)) await h.finish(key);
    await Promise.all(done.slice(0, 100));
    expect(h.started()).toStrictEqual(queued.slice(0, 104));
    expect(h.scheduler.stats()).toMatchObject({ queued: 1_896, running: 4 });
  });
});

describe("account spacing", () => {
  it("starts the reads of one account 250 ms apart and those of other accounts at once", async () => {
    const h = harness();
    for (const key of keys("a", 3)) void h.enqueue(key, { lanes: ["apple"], accounts: ["apple:one"] });
    void h.enqueue("b1", { accounts: ["play:two"] });
    void h.enqueue("free", { accounts: [] });
    expect(h.started()).toStrictEqual(["a1", "b1", "free"]);

    await h.clock.advance(249);
    expect(h.started()).toStrictEqual(["a1", "b1", "free"]);
    await h.clock.advance(1);
    await h.clock.advance(250);
    expect(h.starts_of("a2")).toStrictEqual([250]);
    expect(h.starts_of("a3")).toStrictEqual([500]);
  });

  it("waits for every account a task names", async () => {
    const h = harness();
    void h.enqueue("apple-only", { lanes: ["apple"], accounts: ["apple:x"] });
    void h.enqueue("both", { lanes: ["apple", "play"], accounts: ["play:y", "apple:x"] });
    await h.clock.advance(1000);
    expect(h.starts_of("both")).toStrictEqual([250]);
  });

  it("keeps exactly one wake-up timer, aimed again when an earlier start comes along", async () => {
    const h = harness({ spacingMs: 1000 });
    void h.enqueue("a1", { accounts: ["play:a"] });
    await h.clock.advance(600);
    void h.enqueue("b1", { accounts: ["play:b"] });
    void h.enqueue("b2", { accounts: ["play:b"] });
    expect(h.clock.due()).toStrictEqual([START + 1600]);
    void h.enqueue("a2", { accounts: ["play:a"] });
    expect(h.clock.due()).toStrictEqual([START + 1000]);

    await h.clock.advance(400);
    expect(h.starts_of("a2")).toStrictEqual([1000]);
    expect(h.clock.due()).toStrictEqual([START + 1600]);
    await h.clock.advance(600);
    expect(h.starts_of("b2")).toStrictEqual([1600]);
    expect(h.clock.pending()).toBe(0);
  });

  it("drops the wake-up timer when nothing waits for it any more", () => {
    const h = harness();
    void h.enqueue("a1", { accounts: ["play:a"] });
    void h.enqueue("a2", { accounts: ["play:a"] }).catch(() => {});
    expect(h.clock.pending()).toBe(1);
    h.scheduler.clear((key) => key === "a2");
    expect(h.clock.pending()).toBe(0);
  });

  it("lists an account as paused only while its next start lies more than the spacing ahead", async () => {
    const quota = { credential: "apple:x", limit: 3600, remaining: 500 };
    const h = harness({ classify: () => ({ quota }) });
    void h.enqueue("r", { lanes: ["apple"], accounts: ["apple:x"] });
    expect(h.scheduler.stats().paused).toStrictEqual({});

    await h.finish("r");
    expect(h.scheduler.stats().paused).toStrictEqual({ "apple:x": START + 9000 });
    await h.clock.advance(9000 - 251);
    expect(h.scheduler.stats().paused).toStrictEqual({ "apple:x": START + 9000 });
    await h.clock.advance(1);
    expect(h.scheduler.stats().paused).toStrictEqual({});
  });
});

describe("App Store quota", () => {
  function quota_harness(remaining: number, limit = 3600) {
    const classify = (_result: unknown, _failure: unknown, task: ReadTask): ReadClassification => ({
      quota: { credential: task.accounts[0] ?? "apple:default", limit, remaining },
    });
    return harness({ classify });
  }

  it.each([
    ["at the reserve, the account pauses for 10 minutes", 100, 600_000],
    ["below a fifth left, reads are spread over the hour", 500, 9000],
    ["plenty left, the spacing holds", 3000, 250],
  ])("%s", async (_case, remaining, wait) => {
    const h = quota_harness(remaining);
    void h.enqueue("first", { lanes: ["apple"], accounts: ["apple:x"] });
    await h.finish("first");
    void h.enqueue("next", { lanes: ["apple"], accounts: ["apple:x"] });
    void h.enqueue("other-account", { lanes: ["apple"], accounts: ["apple:y"] });

    await h.clock.advance(wait - 1);
    expect(h.started()).toStrictEqual(["first", "other-account"]);
    await h.clock.advance(1);
    expect(h.starts_of("next")).toStrictEqual([wait]);
  });

  it("ignores a report once it is an hour old", async () => {
    const h = quota_harness(100);
    void h.enqueue("first", { lanes: ["apple"], accounts: ["apple:x"] });
    await h.finish("first");
    expect(h.scheduler.stats().quota).toStrictEqual({ "apple:x": { limit: 3600, remaining: 100, at: START } });

    await h.clock.advance(3_600_000);
    expect(h.scheduler.stats().quota).toStrictEqual({});
    // Started after the hour, the next read's gap comes from the spacing again.
    void h.enqueue("later", { lanes: ["apple"], accounts: ["apple:x"] });
    void h.enqueue("after", { lanes: ["apple"], accounts: ["apple:x"] }).catch(() => {});
    expect(h.clock.due()).toStrictEqual([START + 3_600_000 + 250]);
  });

  it("keeps the lower count of reads that finish out of order within the hour", async () => {
    const answers = [900, 400, 2000];
    const h = harness({
      classify: () => ({ quota: { credential: "apple:x", limit: 3600, remaining: answers.shift() ?? 0 } }),
    });
    for (const key of keys("r", 3)) void h.enqueue(key, { lanes: ["apple"], accounts: [] });
    await h.finish("r1");
    await h.clock.advance(1000);
    await h.finish("r2");
    await h.finish("r3");
    expect(h.scheduler.stats().quota["apple:x"]).toStrictEqual({ limit: 3600, remaining: 400, at: START + 1000 });
  });

  it("paces by the report that classify_read_result reads from a tool result", async () => {
    const h = harness({ classify: classify_read_result });
    void h.enqueue("r1", { lanes: ["apple"], accounts: ["play:p", "apple:a"] });
    await h.finish("r1", { ok: true, quota: { store: "apple", limit: 3600, remaining: 50 } });
    expect(h.scheduler.stats().paused).toStrictEqual({ "apple:a": START + 600_000 });
  });
});

describe("throttled reads", () => {
  const throttled = () => ({ throttled: true });
  const ALMOST_ONE = 1 - 2 ** -40;

  /** Throttles every run of "r", finishing each run the moment it starts; gives the waits between runs. */
  async function throttle_every_run(h: ReturnType<typeof harness>): Promise<number[]> {
    const waits: number[] = [];
    for (let run = 1; ; run += 1) {
      const finished_at = h.clock.now();
      await h.finish("r", { ok: false, run });
      const [due] = h.clock.due();
      if (due === undefined || !h.scheduler.has("r")) return waits;
      await h.clock.advance(due - h.clock.now());
      waits.push(h.runs[h.runs.length - 1]!.at - finished_at);
    }
  }

  it.each<[string, number[], SchedulerConfig, number[]]>([
    ["the shortest waits", [0], {}, [2500, 5000, 10_000]],
    ["the longest waits", [ALMOST_ONE], {}, [5000, 10_000, 20_000]],
    ["more runs reach the 5 minute cap", [0], { maxAttempts: 8 }, [2500, 5000, 10_000, 20_000, 40_000, 80_000, 150_000]],
    ["a lower cap and base", [ALMOST_ONE], { backoffBaseMs: 1000, backoffMaxMs: 3000 }, [1000, 2000, 3000]],
  ])("waits with a doubling delay: %s", async (_case, random, config, expected) => {
    const h = harness({ classify: throttled, ...config }, { random });
    void h.enqueue("r").catch(() => {});
    expect(await throttle_every_run(h)).toStrictEqual(expected);
  });

  it("runs a read the store keeps throttling four times, its waits in the upper half of the delay, and settles with its last result as failed", async () => {
    const h = harness({ classify: throttled }, { random: 20_261_214 });
    const read = outcome_of(h.enqueue("r"));
    void h.enqueue("other", { lanes: ["local"] });

    const waits = await throttle_every_run(h);
    expect(h.started().filter((key) => key === "r")).toHaveLength(4);
    expect(waits).toHaveLength(3);
    [[2500, 5000], [5000, 10_000], [10_000, 20_000]].forEach(([least, most], i) => {
      expect(waits[i]).toBeGreaterThanOrEqual(least!);
      expect(waits[i]).toBeLessThanOrEqual(most!);
    });
    expect(read).toStrictEqual({ settled: true, value: { ok: false, run: 4 } });
    expect(h.scheduler.stats()).toMatchObject({ done: 1, failed: 1, running: 1, queued: 0, total: 2 });
  });

  it("keeps a throttled read's promise pending and its key taken while it waits", async () => {
    const h = harness({ classify: throttled }, { random: [0] });
    const first = h.enqueue("r");
    const read = outcome_of(first);
    await h.finish("r", { ok: false });
    expect(read.settled).toBe(false);
    expect(h.scheduler.has("r")).toBe(true);
    expect(h.enqueue("r")).toBe(first);
    expect(h.scheduler.stats()).toMatchObject({ queued: 1, running: 0, done: 0 });
  });

  it("holds back the account's other reads until the throttled read may run again", async () => {
    const h = harness({ classify: (result) => ({ throttled: (result as { ok?: boolean }).ok === false }) }, { random: [0] });
    void h.enqueue("r", { accounts: ["play:a"] });
    await h.finish("r", { ok: false });
    void h.enqueue("same-account", { accounts: ["play:a"] });
    void h.enqueue("other-account", { accounts: ["play:b"] });
    expect(h.scheduler.stats().paused).toStrictEqual({ "play:a": START + 2500 });

    await h.clock.advance(2500);
    expect(h.starts_of("r")).toStrictEqual([0, 2500]);
    expect(h.starts_of("other-account")).toStrictEqual([0]);
    // The retry started first (it was queued first), so the other read keeps the spacing after it.
    await h.clock.advance(250);
    expect(h.starts_of("same-account")).toStrictEqual([2750]);
  });

  it("retries a run that failed with a throttle message, then fails with the last failure", async () => {
    const h = harness({ classify: classify_read_result, maxAttempts: 2 }, { random: [0] });
    const read = outcome_of(h.enqueue("r"));
    await h.fail("r", { code: -32000, message: "HTTP 429" });
    await h.clock.advance(2500);
    const last = new Error("rate limit, again");
    await h.fail("r", last);
    expect(h.started()).toStrictEqual(["r", "r"]);
    expect(read).toStrictEqual({ settled: true, error: last });
  });

  it.each<[string, ReadClassification | undefined | (() => never)]>([
    ["a result that is not throttled", { throttled: false }],
    ["a classifier that returns nothing", undefined],
    [
      "a classifier that fails",
      () => {
        throw new Error("broken classifier");
      },
    ],
  ])("settles at once after %s", async (_case, verdict) => {
    const classify = typeof verdict === "function" ? verdict : () => verdict;
    const h = harness({ classify });
    const read = outcome_of(h.enqueue("r"));
    await h.finish("r", { ok: false, output: "429" });
    expect(read).toStrictEqual({ settled: true, value: { ok: false, output: "429" } });
    expect(h.started()).toStrictEqual(["r"]);
  });
});

describe("clear", () => {
  it("fails the queued tasks with \"cancelled\" and lets the running ones finish", async () => {
    const h = harness({ limits: { play: 1 } });
    const running = outcome_of(h.enqueue("running"));
    const queued = [outcome_of(h.enqueue("q1")), outcome_of(h.enqueue("q2"))];
    h.scheduler.clear();
    await h.clock.settle();
    for (const seen of queued) expect((seen.error as Error).message).toBe("cancelled");
    expect(h.scheduler.stats()).toMatchObject({ queued: 0, running: 1 });

    await h.finish("running", "answer");
    expect(running).toStrictEqual({ settled: true, value: "answer" });
    expect(h.started()).toStrictEqual(["running"]);
  });

  it("removes only the keys the predicate picks", async () => {
    const h = harness({ limits: { play: 1 } });
    void h.enqueue("blocker");
    const mine = outcome_of(h.enqueue("app:1|reviews"));
    void h.enqueue("app:2|reviews");
    h.scheduler.clear((key) => key.startsWith("app:1"));
    await h.clock.settle();
    expect(mine.error).toBeInstanceOf(Error);
    expect(h.scheduler.has("app:1|reviews")).toBe(false);
    expect(h.scheduler.has("app:2|reviews")).toBe(true);
  });

  it("cancels a throttled read waiting for its retry", async () => {
    const h = harness({ classify: () => ({ throttled: true }) });
    const read = outcome_of(h.enqueue("r"));
    await h.finish("r", { ok: false });
    h.scheduler.clear();
    await h.clock.advance(60_000);
    expect((read.error as Error).message).toBe("cancelled");
    expect(h.started()).toStrictEqual(["r"]);
  });

  it("starts the next burst's counts from 0 when it empties the scheduler", async () => {
    const h = harness({ limits: { play: 1 } });
    void h.enqueue("a");
    void h.enqueue("b").catch(() => {});
    await h.finish("a");
    expect(h.scheduler.stats()).toMatchObject({ done: 1, running: 1, total: 2 });
    h.scheduler.clear();
    await h.finish("b");
    void h.enqueue("c");
    expect(h.scheduler.stats()).toMatchObject({ done: 0, running: 1, total: 1 });
  });
});

describe("stats", () => {
  it("counts one burst of work and returns to 0 when idle", async () => {
    const h = harness({ limits: { play: 2 } });
    void h.enqueue("ok");
    void h.enqueue("broken").catch(() => {});
    void h.enqueue("late");
    expect(h.scheduler.stats()).toMatchObject({ queued: 1, running: 2, done: 0, total: 3, failed: 0 });

    await h.fail("broken", new Error("404"));
    expect(h.scheduler.stats()).toMatchObject({ queued: 0, running: 2, done: 1, total: 3, failed: 1 });
    await h.finish("ok", { ok: false });
    expect(h.scheduler.stats()).toMatchObject({ queued: 0, running: 1, done: 2, total: 3, failed: 1 });

    await h.finish("late");
    expect(h.scheduler.stats()).toStrictEqual({ queued: 0, running: 0, done: 0, total: 0, failed: 0, failedKeys: ["broken"], quota: {}, paused: {} });
  });

  it("hands out copies the caller cannot change the scheduler through", async () => {
    const h = harness({ classify: () => ({ quota: { credential: "apple:x", limit: 3600, remaining: 500 } }) });
    void h.enqueue("r", { lanes: ["apple"] });
    await h.finish("r");
    const stats = h.scheduler.stats();
    stats.quota["apple:x"]!.remaining = 3600;
    stats.paused["apple:x"] = 0;
    expect(h.scheduler.stats().quota["apple:x"]!.remaining).toBe(500);
    expect(h.scheduler.stats().paused["apple:x"]).toBe(START + 9000);
  });
});

describe("failed reads", () => {
  /** Runs the key and settles it as the step says; "start" leaves it running. */
  type Step = ["start" | "succeed", string] | ["fail", string, string];
  const STOPPED = "did not finish the read apple.status within 300 s and was stopped";

  async function play(h: ReturnType<typeof harness>, steps: readonly Step[]): Promise<void> {
    for (const [action, key, text] of steps) {
      if (!h.scheduler.has(key)) void h.enqueue(key).catch(() => {});
      if (action === "succeed") await h.finish(key);
      if (action === "fail") await h.fail(key, new Error(text));
    }
  }

  it.each<[string, Step[], string[]]>([
    ["is said the moment it fails, while the rest of its burst still runs", [["start", "other"], ["fail", "broken", STOPPED]], ["broken"]],
    ["stays said through later bursts that do not read it again",
      [["fail", "broken", "403"], ["succeed", "other"], ["start", "more"], ["succeed", "more"]], ["broken"]],
    ["stays said while the same read runs again", [["fail", "broken", "403"], ["start", "broken"]], ["broken"]],
    ["goes once the same read succeeds", [["fail", "broken", "403"], ["succeed", "other"], ["succeed", "broken"]], []],
    ["is said once when it fails again, in the order it first failed",
      [["fail", "first", "403"], ["fail", "second", "500"], ["fail", "first", "403"]], ["first", "second"]],
    ["is no failure when it was cancelled, and a cancelled read leaves an earlier failure standing",
      [["fail", "stopped", "cancelled"], ["fail", "broken", "403"], ["fail", "broken", "job cancelled"]], ["broken"]],
  ])("a failed read %s", async (_case, steps, expected) => {
    const h = harness({ limits: { play: 4 } });
    await play(h, steps);
    expect(h.scheduler.stats().failedKeys).toStrictEqual(expected);
  });

  it("counts a run that settled with a result the classifier calls failed, until the key reads well", async () => {
    const h = harness({ limits: { play: 4 }, classify: (result) => ({ failed: (result as { ok?: boolean }).ok === false }) });
    const answer = { ok: false, outcome: "failed", exitCode: 2, error: "the store did not answer" };
    const first = h.enqueue("health");
    void h.enqueue("other");
    await h.finish("health", answer);
    await expect(first).resolves.toBe(answer);
    expect(h.scheduler.stats()).toMatchObject({ failed: 1, failedKeys: ["health"] });

    await h.finish("other");
    expect(h.scheduler.stats().failedKeys).toStrictEqual(["health"]);
    void h.enqueue("health");
    await h.finish("health", { ok: true });
    expect(h.scheduler.stats().failedKeys).toStrictEqual([]);
  });

  it("leaves a failure standing when the same read gives up throttled, without a good answer", async () => {
    const h = harness({ classify: (result) => ({ throttled: (result as { ok?: boolean } | undefined)?.ok === false }), maxAttempts: 1 });
    await play(h, [["fail", "r", "403"]]);
    void h.enqueue("r");
    await h.finish("r", { ok: false });
    expect(h.scheduler.stats().failedKeys).toStrictEqual(["r"]);
  });

  it("forgets the failures the caller names, and tells its listeners only when it forgot one", async () => {
    const h = harness({ limits: { play: 4 } });
    await play(h, [["fail", "gone:status", "403"], ["fail", "kept:status", "403"]]);
    let told = 0;
    h.scheduler.subscribe(() => (told += 1));
    h.scheduler.forgetFailures((key) => key.startsWith("gone:"));
    expect(h.scheduler.stats().failedKeys).toStrictEqual(["kept:status"]);
    expect(told).toBe(1);
    h.scheduler.forgetFailures((key) => key.startsWith("gone:"));
    expect(told).toBe(1);
  });
});

describe("listeners", () => {
  it("are told of every queue, start, finish and clear, and a failing one stops nothing", async () => {
    const h = harness({ limits: { play: 1 } });
    const seen: string[] = [];
    h.scheduler.subscribe(() => {
      throw new Error("broken listener");
    });
    const stop = h.scheduler.subscribe(() => {
      const { queued, running, done } = h.scheduler.stats();
      seen.push(`${queued}/${running}/${done}`);
    });

    const first = h.enqueue("a");
    void h.enqueue("b").catch(() => {});
    h.scheduler.clear();
    await h.finish("a", 1);
    await expect(first).resolves.toBe(1);
    // queued a, started a, queued b, cleared b, finished a (and the idle counts back at 0)
    expect(seen).toStrictEqual(["1/0/0", "0/1/0", "1/1/0", "0/1/0", "0/0/0"]);

    stop();
    void h.enqueue("c");
    expect(seen).toHaveLength(5);
  });

  it("may enqueue from inside a listener without a task starting twice", () => {
    const h = harness();
    h.scheduler.subscribe(() => {
      if (h.scheduler.isRunning("a")) void h.enqueue("b");
    });
    void h.enqueue("a");
    expect(h.started()).toStrictEqual(["a", "b"]);
  });
});

describe("a task's run", () => {
  it("that throws at once fails its promise and frees its lane", async () => {
    const h = harness({ limits: { play: 1 } });
    const broken = outcome_of(
      h.scheduler.enqueue({
        ...h.task("broken"),
        run: () => {
          throw new Error("no host");
        },
      }),
    );
    void h.enqueue("next");
    await h.clock.settle();
    expect((broken.error as Error).message).toBe("no host");
    expect(h.started()).toStrictEqual(["next"]);
  });

  it("runs on the page clock when none is given", async () => {
    const scheduler = new ReadScheduler();
    const first = scheduler.enqueue({ key: "a", lanes: ["local"], accounts: ["play:a"], priority: 0, run: async () => "one" });
    const second = scheduler.enqueue({ key: "b", lanes: ["local"], accounts: ["play:a"], priority: 0, run: async () => "two" });
    const started = Date.now();
    expect(await Promise.all([first, second])).toStrictEqual(["one", "two"]);
    expect(Date.now() - started).toBeGreaterThanOrEqual(240);
  });
});
