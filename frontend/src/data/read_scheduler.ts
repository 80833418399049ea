// Every store read of the main page, and every slow local read of an app folder, waits here for its
// turn, so that the page stays inside the stores' limits: parallel reads per lane, spacing per
// account, App Store quota, and retries of what a store throttled.
import { failure_text } from "../lib/failure_text";
import { page_clock, type PageClock } from "../lib/page_clock";
import {
  gap,
  is_current,
  kept_quota,
  retry_wait,
  type BackoffOptions,
  type PacingOptions,
  type QuotaRecord,
} from "./read_pacing";
import { is_cancel_text } from "../lib/cancel_text";

/** "apple" is App Store Connect, "play" Google Play, "local" work on the app folder only. */
export type ReadLane = "apple" | "play" | "local";

export type LaneLimits = Record<ReadLane, number>;

export interface ReadTask<T = unknown> {
  /** At most one task per key is queued or running. */
  key: string;
  lanes: readonly ReadLane[];
  /** "apple:" or "play:" and an account id, or "apple:default" / "play:default". */
  accounts: readonly string[];
  /** Lower runs first: 0 what the user asked for, 1 automatic reads, 2 background reads. */
  priority: number;
  run: () => Promise<T>;
}

/** What a finished run tells about the store. */
export interface ReadClassification {
  quota?: { credential: string; limit: number; remaining: number };
  /** The store asked to slow down. */
  throttled?: boolean;
  /** The run settled with an answer that is no good read (the tool reported a failed run). */
  failed?: boolean;
}

export type ReadClassifier = (result: unknown, failure: unknown, task: ReadTask) => ReadClassification | undefined;

export interface SchedulerOptions extends PacingOptions, BackoffOptions {
  limits: LaneLimits;
  /** Runs of one task at most, the first included. */
  maxAttempts: number;
  clock: PageClock;
  classify: ReadClassifier;
}

export interface SchedulerStats {
  queued: number;
  running: number;
  done: number;
  /** done + running + queued */
  total: number;
  failed: number;
  /**
   * The keys whose last read failed, cancelled ones aside, in the order they first failed: a key
   * stays until a read of it succeeds or `forgetFailures` drops it, whatever other reads end meanwhile.
   */
  failedKeys: readonly string[];
  /** Account text to its quota record, only records younger than an hour. */
  quota: Record<string, QuotaRecord>;
  /** Account text to the time its next read may start, only accounts held back beyond the spacing. */
  paused: Record<string, number>;
}

export const DEFAULT_LANE_LIMITS: Readonly<LaneLimits> = { apple: 4, play: 4, local: 2 };

const DEFAULT_OPTIONS: Readonly<Omit<SchedulerOptions, "limits">> = {
  spacingMs: 250,
  reserve: 100,
  slowBelow: 0.2,
  pauseMs: 600_000,
  backoffBaseMs: 5_000,
  backoffMaxMs: 300_000,
  maxAttempts: 4,
  clock: page_clock,
  classify: () => undefined,
};

export type SchedulerConfig = Partial<Omit<SchedulerOptions, "limits">> & { limits?: Partial<LaneLimits> };

interface Item {
  task: ReadTask;
  /** May drop below the task's own when an urgent caller asks for the same key. */
  priority: number;
  seq: number;
  attempt: number;
  notBefore: number;
  promise: Promise<unknown>;
  resolve: (result: unknown) => void;
  reject: (failure: unknown) => void;
}

type Outcome = { failed: false; result: unknown } | { failed: true; failure: unknown };

export class ReadScheduler {
  private readonly options: SchedulerOptions;
  private readonly clock: PageClock;
  private limits: LaneLimits;
  /** In start order: by priority, then as queued. */
  private queue: Item[] = [];
  private readonly queuedKeys = new Map<string, Item>();
  private readonly running = new Map<string, Item>();
  private readonly busy: LaneLimits = { apple: 0, play: 0, local: 0 };
  private readonly nextAt = new Map<string, number>();
  private readonly quotas = new Map<string, QuotaRecord>();
  private readonly listeners = new Set<() => void>();
  private seq = 0;
  private done = 0;
  private failed = 0;
  private readonly failedKeys = new Set<string>();
  private timer: unknown = undefined;
  private timerAt: number | undefined = undefined;
  private pumping = false;

  constructor(config: SchedulerConfig = {}) {
    const { limits, ...rest } = config;
    this.options = { ...DEFAULT_OPTIONS, ...rest, limits: { ...DEFAULT_LANE_LIMITS, ...limits } };
    this.clock = this.options.clock;
    this.limits = this.options.limits;
  }

  /** The task's result once it finally finished, after its retries. */
  enqueue<T>(task: ReadTask<T>): Promise<T> {
    const running = this.running.get(task.key);
    if (running !== undefined) return running.promise as Promise<T>;
    const queued = this.queuedKeys.get(task.key);
    if (queued !== undefined) {
      if (task.priority < queued.priority) {
        this.take_out(queued);
        queued.priority = task.priority;
        this.put_in(queued);
      }
      return queued.promise as Promise<T>;
    }
    const item = this.new_item(task as ReadTask);
    this.put_in(item);
    this.tell();
    this.pump_for(item);
    return item.promise as Promise<T>;
  }

  /** Fails the matching queued tasks with "cancelled"; running ones go on. */
  clear(matches: (key: string) => boolean = () => true): void {
    const removed = this.queue.filter((item) => matches(item.task.key));
    if (removed.length === 0) return;
    for (const item of removed) this.take_out(item);
    for (const item of removed) item.reject(new Error("cancelled"));
    this.reset_counters_when_idle();
    this.pump();
    this.tell();
  }

  setLimits(limits: Partial<LaneLimits>): void {
    this.limits = { ...this.limits, ...limits };
    this.pump();
  }

  isRunning(key: string): boolean {
    return this.running.has(key);
  }

  /** Running or queued. */
  has(key: string): boolean {
    return this.running.has(key) || this.queuedKeys.has(key);
  }

  /** Drops the failures of the matching keys: their app or account went away. */
  forgetFailures(matches: (key: string) => boolean): void {
    const gone = [...this.failedKeys].filter(matches);
    if (gone.length === 0) return;
    for (const key of gone) this.failedKeys.delete(key);
    this.tell();
  }

  /** Called after every change; returns the function that stops the calls. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  stats(): SchedulerStats {
    const now = this.clock.now();
    const quota: Record<string, QuotaRecord> = {};
    for (const [account, record] of this.quotas) if (is_current(record, now)) quota[account] = { ...record };
    const paused = this.paused();
    const queued = this.queue.length;
    const running = this.running.size;
    const failedKeys = [...this.failedKeys];
    return { queued, running, done: this.done, total: this.done + running + queued, failed: this.failed, failedKeys, quota, paused };
  }

  /** Account text to the time its next read may start, only accounts held back beyond the spacing. */
  paused(): Record<string, number> {
    const now = this.clock.now();
    const paused: Record<string, number> = {};
    for (const [account, at] of this.nextAt) if (at - now > this.options.spacingMs) paused[account] = at;
    return paused;
  }

  private new_item(task: ReadTask): Item {
    let resolve!: (result: unknown) => void;
    let reject!: (failure: unknown) => void;
    const promise = new Promise<unknown>((res, rej) => {
      resolve = res;
      reject = rej;
    });
    return { task, priority: task.priority, seq: ++this.seq, attempt: 0, notBefore: 0, promise, resolve, reject };
  }

  /** When the item may start, or undefined while one of its lanes is full. */
  private start_time(item: Item): number | undefined {
    const full = item.task.lanes.some((lane) => this.busy[lane] >= Math.max(1, this.limits[lane]));
    if (full) return undefined;
    let at = item.notBefore;
    for (const account of item.task.accounts) at = Math.max(at, this.nextAt.get(account) ?? 0);
    return at;
  }

  /** Queues the item at its place in the start order. */
  private put_in(item: Item): void {
    const before = (other: Item) => other.priority < item.priority || (other.priority === item.priority && other.seq < item.seq);
    let low = 0;
    let high = this.queue.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (before(this.queue[middle]!)) low = middle + 1;
      else high = middle;
    }
    this.queue.splice(low, 0, item);
    this.queuedKeys.set(item.task.key, item);
  }

  private take_out(item: Item): void {
    const at = this.queue.indexOf(item);
    if (at >= 0) this.queue.splice(at, 1);
    this.queuedKeys.delete(item.task.key);
  }

  // A new item changes when no other item may start: the whole queue is looked at again only when
  // the new one may start at once, else the wake-up timer is aimed at it if it comes first.
  private pump_for(item: Item): void {
    const at = this.start_time(item);
    if (at === undefined) return;
    const now = this.clock.now();
    if (at <= now) this.pump();
    else if (this.timerAt === undefined || at < this.timerAt) this.aim_timer(at, now);
  }

  private pump(): void {
    // A task's run or a listener may enqueue or clear during a start; the pump looks at the whole
    // queue again after every start, so such a change needs no pump of its own.
    if (this.pumping) return;
    this.pumping = true;
    try {
      while (this.start_next()) {}
    } finally {
      this.pumping = false;
    }
  }

  /** Starts the first ready item; without one, aims the wake-up timer at the earliest start. */
  private start_next(): boolean {
    const now = this.clock.now();
    let earliest = Infinity;
    for (const item of this.queue) {
      const at = this.start_time(item);
      if (at === undefined) continue;
      if (at <= now) {
        this.start(item, now);
        return true;
      }
      earliest = Math.min(earliest, at);
    }
    this.aim_timer(earliest, now);
    return false;
  }

  private aim_timer(at: number, now: number): void {
    if (this.timer !== undefined && this.timerAt !== at) {
      this.clock.clearTimeout(this.timer);
      this.timer = undefined;
      this.timerAt = undefined;
    }
    if (at === Infinity || this.timer !== undefined) return;
    this.timerAt = at;
    this.timer = this.clock.setTimeout(() => {
      this.timer = undefined;
      this.timerAt = undefined;
      this.pump();
    }, Math.max(0, at - now));
  }

  private start(item: Item, now: number): void {
    this.take_out(item);
    this.running.set(item.task.key, item);
    for (const lane of item.task.lanes) this.busy[lane] += 1;
    for (const account of item.task.accounts) this.nextAt.set(account, now + this.gap_of(account, now));
    item.attempt += 1;
    this.tell();
    let run: Promise<unknown>;
    try {
      run = Promise.resolve(item.task.run());
    } catch (failure) {
      run = Promise.reject(failure);
    }
    run.then(
      (result) => this.finish(item, { failed: false, result }),
      (failure) => this.finish(item, { failed: true, failure }),
    );
  }

  private finish(item: Item, outcome: Outcome): void {
    const now = this.clock.now();
    this.running.delete(item.task.key);
    for (const lane of item.task.lanes) this.busy[lane] -= 1;

    const verdict = this.classify(item.task, outcome);
    if (verdict.quota !== undefined) {
      const { credential } = verdict.quota;
      this.quotas.set(credential, kept_quota(this.quotas.get(credential), verdict.quota, now));
      this.push_next_at(credential, now + this.gap_of(credential, now));
    }

    const throttled = verdict.throttled === true;
    const no_good_answer = outcome.failed || throttled || verdict.failed === true;
    if (throttled && item.attempt < this.options.maxAttempts) {
      item.notBefore = now + retry_wait(item.attempt, this.clock.random(), this.options);
      for (const account of item.task.accounts) this.push_next_at(account, item.notBefore);
      this.put_in(item);
    } else {
      this.done += 1;
      if (no_good_answer) this.failed += 1;
      this.note_failure(item.task.key, outcome, verdict);
      if (outcome.failed) item.reject(outcome.failure);
      else item.resolve(outcome.result);
    }
    this.reset_counters_when_idle();
    this.pump();
    this.tell();
  }

  private classify(task: ReadTask, outcome: Outcome): ReadClassification {
    try {
      const verdict = outcome.failed
        ? this.options.classify(undefined, outcome.failure, task)
        : this.options.classify(outcome.result, undefined, task);
      return verdict ?? {};
    } catch {
      return {};
    }
  }

  private gap_of(account: string, now: number): number {
    return gap(this.quotas.get(account), now, this.options);
  }

  private push_next_at(account: string, at: number): void {
    this.nextAt.set(account, Math.max(this.nextAt.get(account) ?? 0, at));
  }

  // A cancelled read says nothing about the store, and one the store throttled to the end brought
  // no answer either way: neither changes whether the key's read stands failed. An answer the tool
  // itself calls a failed run is a failed read, as much as a rejected call.
  private note_failure(key: string, outcome: Outcome, verdict: ReadClassification): void {
    if (outcome.failed) {
      if (!is_cancel_text(failure_text(outcome.failure))) this.failedKeys.add(key);
    } else if (verdict.failed === true) {
      this.failedKeys.add(key);
    } else if (verdict.throttled !== true) {
      this.failedKeys.delete(key);
    }
  }

  // The counters describe one burst of work; an idle scheduler starts the next burst from 0.
  private reset_counters_when_idle(): void {
    if (this.queue.length > 0 || this.running.size > 0) return;
    this.done = 0;
    this.failed = 0;
  }

  private tell(): void {
    for (const listener of [...this.listeners]) {
      try {
        listener();
      } catch {
        // A broken listener must not stop the reads of everyone else.
      }
    }
  }
}
