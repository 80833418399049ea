// Tool answers are another program's output: any member may be missing, of another type, absurdly
// large or absurdly long. The screens take each answer through these readers once, where it arrives,
// so a damaged member reads as unknown (null) instead of breaking what draws it, and no text is
// longer than a screen can lay out. Lists are read whole: the screens draw long ones in and near the
// view, and a list cut short would hide what the tool sent.
import { is_error_part, type ErrorPart } from "./store_data/read_part";

/** Reads one value as the screens need it, or null when it cannot be used. */
export type Reader<T> = (value: unknown) => T | null;

type Members = Readonly<Record<string, unknown>>;

export const is_record = (value: unknown): value is Members =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Longest text kept of one member: far beyond any store field, short enough to lay out at once. */
export const TEXT_LIMIT = 20_000;
/** Most repeats of one thing a unique list reads past: a list that repeats its things that often is damage. */
export const REPEAT_LIMIT = 10_000;

export const text: Reader<string> = (value) => (typeof value === "string" ? value.slice(0, TEXT_LIMIT) : null);

export const number: Reader<number> = (value) => (typeof value === "number" && Number.isFinite(value) ? value : null);

/** A count of things: whole, not negative and exact (2^63 from the tool is damage, not a count). */
export const count: Reader<number> = (value) =>
  typeof value === "number" && Number.isSafeInteger(value) && value >= 0 ? value : null;

export const flag: Reader<boolean> = (value) => (typeof value === "boolean" ? value : null);

/** Version codes, builds and API levels come as text or as a number. */
export const label: Reader<string> = (value) => text(value) ?? (number(value) === null ? null : String(value));

/** The value as it came, for members the screens only hand on (to a JSON view, a copy). */
export const as_is: Reader<unknown> = (value) => value ?? null;

// The elements lists left out while one answer is read (`read_counted`): a list that reads as fewer
// things than it held must say so, or junk passes for an answer with nothing in it.
let left_out_tally: { count: number } | null = null;

function left_out(count: number): void {
  if (left_out_tally !== null) left_out_tally.count += count;
}

/** What `shape` reads of an answer, and how many elements of its lists no reader could take. */
export function read_counted<T>(shape: Reader<T>, value: unknown): { data: T | null; left_out: number } {
  const outer = left_out_tally;
  const tally = { count: 0 };
  left_out_tally = tally;
  try {
    return { data: shape(value), left_out: tally.count };
  } finally {
    left_out_tally = outer;
  }
}

// What each shape read of each answer: a screen drawn again over the same answer (a tab visited
// again) takes what was read, and whatever was made once per read thing stays made.
const counted_reads = new WeakMap<object, Map<Reader<unknown>, { data: unknown; left_out: number }>>();

function counted_read_of<T>(shape: Reader<T>, value: object): { data: T | null; left_out: number } | undefined {
  return counted_reads.get(value)?.get(shape as Reader<unknown>) as { data: T | null; left_out: number } | undefined;
}

function keep_counted_read<T>(shape: Reader<T>, value: object, read: { data: T | null; left_out: number }): void {
  let reads = counted_reads.get(value);
  if (reads === undefined) counted_reads.set(value, (reads = new Map()));
  reads.set(shape as Reader<unknown>, read);
}

/** `read_counted`, once per answer and shape. */
export function read_counted_once<T>(shape: Reader<T>, value: unknown): { data: T | null; left_out: number } {
  if (typeof value !== "object" || value === null) return read_counted(shape, value);
  let read = counted_read_of(shape, value);
  if (read === undefined) {
    read = read_counted(shape, value);
    keep_counted_read(shape, value, read);
  }
  return read;
}

/** `read_counted_within`, once per answer and shape: null while the answer is not read to its end. */
export function read_counted_once_within<T>(shape: Reader<T>, value: unknown, ms: number): { data: T | null; left_out: number } | null {
  if (typeof value !== "object" || value === null) return read_counted(shape, value);
  let read = counted_read_of(shape, value) ?? null;
  if (read === null) {
    read = read_counted_within(shape, value, ms);
    if (read !== null) keep_counted_read(shape, value, read);
  }
  return read;
}

/**
 * A list of what `item` can read; other elements are left out and counted. Not a list, or a list
 * of nothing `item` can read: null.
 */
export function list<T>(item: Reader<T>, limit = Infinity): Reader<T[]> {
  return (value) => (Array.isArray(value) ? read_list(value, item, limit, null) : null);
}

/**
 * Like `list` (unreadable elements counted, a list of nothing readable null), for elements that stand for one thing each (a group, a language): an element whose
 * `key` came before is the same thing again and is left out, so keys drawn from it stay unique.
 * Reading stops after `limit` repeats too, or `REPEAT_LIMIT` of them: a list that repeats its things that often is damage, and
 * reading each of thousands of repeats in full (a variant holds every tile) holds the page a second.
 */
export function unique_list<T>(item: Reader<T>, key: (element: T) => string, limit = Infinity): Reader<T[]> {
  return (value) => (Array.isArray(value) ? read_list(value, item, limit, key) : null);
}

// A read in slices (`read_counted_within`) stops when its time is up and starts again from the top
// in the next slice. Readers are pure, so each slice meets the answer's lists in the same order:
// the n-th meeting of a list is the same list read as the n-th one before (whatever reader objects
// the shape made meanwhile), and it goes on where it stopped, or hands on what it read to its end.
const SLICE_ENDED = Symbol("the slice's time is up");
// How often a list looks at the clock: once per this many elements.
const CLOCK_EVERY = 32;

interface ListProgress {
  read: unknown[];
  /** The keys of a unique list's elements read so far. */
  keys: Set<string>;
  /** The next element to read. */
  at: number;
  skipped: number;
  repeats: number;
  /** What the lists within the elements read so far left out. */
  within: number;
  done: boolean;
}

type ListsOfRead = Map<readonly unknown[], ListProgress[]>;

interface Slice {
  ends_at: number;
  /** How often each list was met in this slice so far. */
  met: Map<readonly unknown[], number>;
  lists: ListsOfRead;
}

let slice: Slice | null = null;

// The slices of one task share its time: a screen drawn three times in one task, or three screens
// that read one big answer each their own way, would otherwise each take a whole slice, and the
// task would hold the page for all of them together. A later read in a task whose time is spent
// still reads a little, so that every read gets on.
const LEAST_SLICE_MS = 4;
let task_slice_ends: number | null = null;

function slice_end(ms: number): number {
  const now = performance.now();
  if (task_slice_ends === null) {
    task_slice_ends = now + ms;
    // The next task starts its own time.
    setTimeout(() => (task_slice_ends = null), 0);
  }
  return Math.max(task_slice_ends, now + LEAST_SLICE_MS);
}

// The lists of each answer's unfinished reads in slices, per shape.
const unfinished_reads = new WeakMap<object, Map<Reader<unknown>, ListsOfRead>>();

const new_progress = (): ListProgress => ({ read: [], keys: new Set(), at: 0, skipped: 0, repeats: 0, within: 0, done: false });

function list_progress(value: readonly unknown[]): ListProgress {
  if (slice === null) return new_progress();
  const meeting = slice.met.get(value) ?? 0;
  slice.met.set(value, meeting + 1);
  let progresses = slice.lists.get(value);
  if (progresses === undefined) slice.lists.set(value, (progresses = []));
  const progress = progresses[meeting];
  if (progress === undefined) return (progresses[meeting] = new_progress());
  // The tally of the slices that read them was dropped with those slices.
  left_out(progress.within);
  return progress;
}

function read_list<T>(value: readonly unknown[], item: Reader<T>, limit: number, key: ((element: T) => string) | null): T[] | null {
  const progress = list_progress(value);
  const read = progress.read as T[];
  for (; !progress.done && progress.at < value.length; progress.at += 1) {
    if (read.length === limit || progress.repeats === Math.min(limit, REPEAT_LIMIT)) break;
    if (slice !== null && progress.at % CLOCK_EVERY === 0 && performance.now() >= slice.ends_at) throw SLICE_ENDED;
    const before = left_out_tally?.count ?? 0;
    const got = item(value[progress.at]);
    progress.within += (left_out_tally?.count ?? 0) - before;
    if (got === null) progress.skipped += 1;
    else if (key === null) read.push(got);
    else if (progress.keys.has(key(got))) progress.repeats += 1;
    else {
      progress.keys.add(key(got));
      read.push(got);
    }
  }
  progress.done = true;
  left_out(progress.skipped);
  return read.length === 0 && progress.skipped > 0 ? null : read;
}

/**
 * `read_counted` within `ms` of the clock, shared with the task's other reads in slices: null when
 * the time was up first. Called again with the same answer and shape, it goes on where it stopped,
 * so a big answer is read in slices that each leave the page free to answer in between.
 */
export function read_counted_within<T>(shape: Reader<T>, value: unknown, ms: number): { data: T | null; left_out: number } | null {
  if (typeof value !== "object" || value === null) return read_counted(shape, value);
  let reads = unfinished_reads.get(value);
  if (reads === undefined) unfinished_reads.set(value, (reads = new Map()));
  const lists = reads.get(shape as Reader<unknown>) ?? new Map();
  const outer = slice;
  slice = { ends_at: slice_end(ms), met: new Map(), lists };
  try {
    const read = read_counted(shape, value);
    reads.delete(shape as Reader<unknown>);
    return read;
  } catch (error) {
    if (error !== SLICE_ENDED) throw error;
    reads.set(shape as Reader<unknown>, lists);
    return null;
  } finally {
    slice = outer;
  }
}

/** A list whose positions mean something (one value per date): unreadable elements stay as holes. */
export function series<T>(item: Reader<T>, limit = Infinity): Reader<(T | null)[]> {
  return (value) => (Array.isArray(value) ? value.slice(0, limit).map((element) => item(element)) : null);
}

/** A text-keyed map of what `item` can read; other entries are left out. */
export function map_of<T>(item: Reader<T>, limit = Infinity): Reader<Record<string, T>> {
  return (value) => {
    if (!is_record(value)) return null;
    const read: Record<string, T> = {};
    let kept = 0;
    for (const [key, member] of Object.entries(value)) {
      if (kept === limit) break;
      const got = item(member);
      if (got === null) continue;
      read[key] = got;
      kept += 1;
    }
    return read;
  };
}

type Read<S> = { [K in keyof S]: S[K] extends Reader<infer T> ? T | null : never };

/** An object with the members `shape` names, each read by its reader (null when unusable). */
export function record<S extends Record<string, Reader<unknown>>>(shape: S): Reader<Read<S>> {
  const entries = Object.entries(shape);
  return (value) => {
    if (!is_record(value)) return null;
    const read: Record<string, unknown> = {};
    for (const [name, reader] of entries) read[name] = reader(value[name]);
    return read as Read<S>;
  };
}

/**
 * Like `record`, for elements that mean nothing without some members (a review without an id, a row
 * without a date): without a usable value for each of `needed`, no element at all.
 */
export function record_with<S extends Record<string, Reader<unknown>>, K extends keyof S & string>(
  shape: S,
  needed: readonly K[],
): Reader<Read<S> & { [P in K]: NonNullable<Read<S>[P]> }> {
  const read = record(shape);
  return (value) => {
    const got = read(value);
    return got === null || needed.some((name) => got[name] === null) ? null : (got as Read<S> & { [P in K]: NonNullable<Read<S>[P]> });
  };
}

/** A read part: an error record (its error text kept) or what `data` reads. */
export function part<T>(data: Reader<T>): Reader<T | ErrorPart> {
  return (value) => (is_error_part(value) ? { error: text(value.error) ?? "" } : data(value));
}
