// Every read of the main page goes through here on its way to the scheduler. Per read key the
// registry knows whether a read is in flight and how the last one ended, so that two components
// asking for the same data share one read, a button can show that its read already runs, and a read
// that succeeded a moment ago is not repeated.
import { is_cancel_text } from "../lib/cancel_text";
import { failure_text } from "../lib/failure_text";
import { page_clock, type PageClock } from "../lib/page_clock";
import type { ReadEvent } from "./read_events";
import type { ReadScheduler, ReadTask } from "./read_scheduler";
import { TaggedReads } from "./tagged_reads";

export interface RegistryTask<T = unknown> extends ReadTask<T> {
  tags?: readonly string[];
  /** Stops the read while the scheduler runs it (the page's cancel functions call `job_cancel`). */
  cancel?: () => void;
}

/** One key, or every key listed and every read carrying one of the tags. */
export type ReadSelector = string | { keys?: readonly string[]; tags?: readonly string[] };

/** Started by a group's `run`: the group no longer stands for the key. */
export interface GroupHandle {
  release(key: string): void;
}

export interface ReadGroup<T> {
  key: string;
  tags?: readonly string[];
  /** The keys a read has to wait for while the group runs. */
  covers: readonly string[];
  run: (handle: GroupHandle) => Promise<T>;
}

export interface ReadState {
  busy: boolean;
  inFlight: number;
  justNow: boolean;
  /** Oldest time (ms) the given keys were last read, null while one of them never was. */
  lastAt: number | null;
  error: string | null;
  /** Until when the store holds back a read of these keys (ms), when that lies ahead. */
  pausedUntil: number | null;
}

export type DoneRecord = { at: number; ok: true; result: unknown } | { at: number; ok: false; error: string };

export interface RegistryOptions {
  /** How long a successful read is reused instead of repeated. */
  justNowMs?: number;
  clock?: PageClock;
  /** Start, done and error of single reads, by key. */
  onEvent?: (key: string, event: ReadEvent) => void;
}

interface Entry {
  key: string;
  tags: ReadonlySet<string>;
  covers: Set<string>;
  accounts: readonly string[];
  promise: Promise<unknown>;
  cancel: (() => void) | undefined;
  group: boolean;
  /** Invalidated while in flight: its answer may predate the change that invalidated it. */
  outdated: boolean;
}

const JUST_NOW_MS = 20_000;
// The flags turn off a moment after they expire, never a moment before.
const EXPIRY_SLACK_MS = 50;


function selector_parts(selector: ReadSelector): { keys: readonly string[]; tags: readonly string[] } {
  if (typeof selector === "string") return { keys: [selector], tags: [] };
  return { keys: selector.keys ?? [], tags: selector.tags ?? [] };
}

export class ReadRegistry {
  private readonly entries = new Map<string, Entry>();
  private readonly groups = new Set<Entry>();
  private readonly tagged = new TaggedReads<Entry>();
  private readonly done = new Map<string, DoneRecord>();
  private readonly accountsOf = new Map<string, readonly string[]>();
  private readonly listeners = new Set<() => void>();
  private readonly justNowMs: number;
  private readonly clock: PageClock;
  private readonly onEvent: (key: string, event: ReadEvent) => void;
  private ver = 0;
  private expiryTimer: unknown = undefined;
  private lastSettleAt = 0;

  constructor(
    private readonly scheduler: ReadScheduler,
    options: RegistryOptions = {},
  ) {
    this.justNowMs = options.justNowMs ?? JUST_NOW_MS;
    this.clock = options.clock ?? page_clock;
    this.onEvent = options.onEvent ?? (() => {});
    scheduler.subscribe(() => this.changed());
  }

  read<T>(task: RegistryTask<T>, options: { force?: boolean } = {}): Promise<T> {
    const { key } = task;
    this.accountsOf.set(key, task.accounts);

    const in_flight = this.entries.get(key);
    if (in_flight?.outdated === true) {
      const again = () => this.read(task, options);
      return in_flight.promise.then(again, again);
    }
    if (in_flight !== undefined) {
      // A more urgent caller lifts the queued task's priority; the scheduler merges the two. Once
      // the scheduler let go of the key, enqueueing would start a second read of it.
      if (!in_flight.group && this.scheduler.has(key)) this.scheduler.enqueue(task).catch(() => {});
      return in_flight.promise as Promise<T>;
    }

    const group = this.covering_group(key);
    if (group !== undefined) {
      const again = () => this.read(task);
      return group.promise.then(again, again);
    }

    if (options.force !== true) {
      const recent = this.recent(key);
      if (recent !== undefined) return Promise.resolve(recent as T);
    }

    const fields = { key, tags: new Set(task.tags ?? []), covers: new Set<string>(), accounts: task.accounts };
    const entry = this.record({ ...fields, cancel: task.cancel, group: false, outdated: false }, this.scheduler.enqueue(task));
    this.emit(key, { kind: "start" });
    this.changed();
    return entry.promise as Promise<T>;
  }

  group<T>(definition: ReadGroup<T>): Promise<T> {
    const in_flight = this.entries.get(definition.key);
    if (in_flight?.group === true) return in_flight.promise as Promise<T>;

    const covers = new Set(definition.covers);
    const handle: GroupHandle = {
      release: (key) => {
        if (covers.delete(key)) this.changed();
      },
    };
    // The group is on record before its run starts, so a read the run starts sees it.
    const started = Promise.resolve().then(() => definition.run(handle));
    const entry = this.record(
      { key: definition.key, tags: new Set(definition.tags ?? []), covers, accounts: [], cancel: undefined, group: true, outdated: false },
      started,
    );
    this.changed();
    return entry.promise as Promise<T>;
  }

  /** Stops the single reads the selector covers; groups end by themselves once their reads do. */
  cancel(selector: ReadSelector): void {
    for (const entry of this.covered(selector)) {
      if (entry.group) continue;
      if (this.scheduler.isRunning(entry.key)) entry.cancel?.();
      else this.scheduler.clear((key) => key === entry.key);
    }
  }

  /**
   * Forgets how the matching keys were last read; returns those keys. A matching read in flight
   * may have been answered before the change: its answer is not kept as recent, and a caller who
   * asks for the key meanwhile gets a new read after it.
   */
  invalidate(matches: (key: string) => boolean): string[] {
    const removed = [...this.done.keys()].filter(matches);
    for (const key of removed) this.done.delete(key);
    for (const entry of this.entries.values()) if (!entry.group && matches(entry.key)) entry.outdated = true;
    if (removed.length > 0) this.changed();
    return removed;
  }

  active(key: string): boolean {
    return this.entries.has(key) || this.covering_group(key) !== undefined;
  }

  /** The result of a successful read of the key younger than the reuse window. */
  recent(key: string): unknown {
    const record = this.done.get(key);
    return record?.ok === true && this.is_recent(record) ? record.result : undefined;
  }

  /**
   * The last successful read of the key, whatever its age: the page's own copy of the answer, kept
   * until a read of the key fails or the key is made out of date.
   */
  kept(key: string): { result: unknown; at: number } | undefined {
    const record = this.done.get(key);
    return record?.ok === true ? { result: record.result, at: record.at } : undefined;
  }

  state(selector: ReadSelector): ReadState {
    const { keys } = selector_parts(selector);
    const { inFlight, accounts } = this.flight(selector);
    const records = keys.map((key) => this.done.get(key));

    const read = records.filter((record) => record !== undefined);
    const lastAt = keys.length > 0 && read.length === keys.length ? Math.min(...read.map((record) => record.at)) : null;
    const justNow =
      keys.length > 0 && inFlight === 0 && records.every((record) => record?.ok === true && this.is_recent(record));
    const only = records.length === 1 ? records[0] : undefined;
    const error = only !== undefined && !only.ok ? only.error : null;

    return { busy: inFlight > 0, inFlight, justNow, lastAt, error, pausedUntil: this.paused_until(accounts, keys) };
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  version(): number {
    return this.ver;
  }

  private covering_group(key: string): Entry | undefined {
    for (const group of this.groups) if (group.covers.has(key)) return group;
    return undefined;
  }

  /** The reads in flight under the keys (or covering them) and under the tags, each once. */
  private covered(selector: ReadSelector): Entry[] {
    const { keys, tags } = selector_parts(selector);
    const found = new Set<Entry>();
    for (const name of [...keys, ...tags]) {
      const entry = this.entries.get(name);
      if (entry !== undefined) found.add(entry);
    }
    for (const key of keys) for (const group of this.groups) if (group.covers.has(key)) found.add(group);
    for (const tag of tags) for (const entry of this.tagged.reads(tag)) found.add(entry);
    return [...found];
  }

  /** How many reads the selector covers and the accounts they hold. */
  private flight(selector: ReadSelector): { inFlight: number; accounts: Iterable<string> } {
    const { keys, tags } = selector_parts(selector);
    const [tag] = tags;
    if (keys.length === 0 && tags.length === 1 && tag !== undefined) {
      // A busy light follows one tag, under which a read of everything puts thousands of reads: it
      // is answered from the tallies kept as they come and go.
      const keyed = this.entries.get(tag);
      const untagged = keyed !== undefined && !keyed.tags.has(tag) ? [keyed] : [];
      const accounts = [...this.tagged.accounts(tag), ...untagged.flatMap((entry) => entry.accounts)];
      return { inFlight: this.tagged.reads(tag).size + untagged.length, accounts };
    }
    const covered = this.covered(selector);
    return { inFlight: covered.length, accounts: covered.flatMap((entry) => entry.accounts) };
  }

  private paused_until(held: Iterable<string>, keys: readonly string[]): number | null {
    const accounts = new Set(held);
    for (const key of keys) for (const account of this.accountsOf.get(key) ?? []) accounts.add(account);
    const paused = this.scheduler.paused();
    let latest: number | null = null;
    for (const account of accounts) {
      const until = paused[account];
      if (until !== undefined && (latest === null || until > latest)) latest = until;
    }
    return latest !== null && latest > this.clock.now() ? latest : null;
  }

  private is_recent(record: DoneRecord): boolean {
    return this.clock.now() - record.at < this.justNowMs;
  }

  /** Puts the entry on record until `work` settles, then records how the key's read ended. */
  private record(fields: Omit<Entry, "promise">, work: Promise<unknown>): Entry {
    const entry: Entry = { ...fields, promise: work };
    entry.promise = work.then(
      (result) => {
        this.settled(entry, { at: this.clock.now(), ok: true, result });
        if (!entry.group) this.emit(entry.key, { kind: "done", result });
        this.changed();
        return result;
      },
      (failure: unknown) => {
        const error = failure_text(failure);
        // A cancelled read says nothing about the data: the previous record stays.
        this.settled(entry, is_cancel_text(error) ? undefined : { at: this.clock.now(), ok: false, error });
        if (!entry.group) this.emit(entry.key, { kind: "error", error });
        this.changed();
        throw failure;
      },
    );
    const earlier = this.entries.get(entry.key);
    if (earlier !== undefined) this.forget(earlier);
    this.entries.set(entry.key, entry);
    if (entry.group) this.groups.add(entry);
    this.tagged.add(entry);
    return entry;
  }

  private forget(entry: Entry): void {
    this.entries.delete(entry.key);
    this.groups.delete(entry);
    this.tagged.delete(entry);
  }

  private settled(entry: Entry, record: DoneRecord | undefined): void {
    // A newer read of the key may already stand in its place.
    if (this.entries.get(entry.key) === entry) this.forget(entry);
    if (record !== undefined && !entry.outdated) this.done.set(entry.key, record);
    this.arm_expiry();
  }

  // One timer for all keys, so that every "just now" flag turns off without another event. It fires
  // when the first settle since it was armed has aged, and once more for a later settle still young
  // then, whose flag would otherwise stay on.
  private arm_expiry(): void {
    this.lastSettleAt = this.clock.now();
    if (this.expiryTimer !== undefined) return;
    const fire = () => {
      this.expiryTimer = undefined;
      const remaining = this.lastSettleAt + this.justNowMs + EXPIRY_SLACK_MS - this.clock.now();
      if (remaining > 0) this.expiryTimer = this.clock.setTimeout(fire, remaining);
      this.changed();
    };
    this.expiryTimer = this.clock.setTimeout(fire, this.justNowMs + EXPIRY_SLACK_MS);
  }

  private emit(key: string, event: ReadEvent): void {
    try {
      this.onEvent(key, event);
    } catch {
      // Whoever listens cannot stop the registry's book-keeping.
    }
  }

  private changed(): void {
    this.ver += 1;
    for (const listener of [...this.listeners]) {
      try {
        listener();
      } catch {
        // A broken listener must not keep the others from the change.
      }
    }
  }
}
