import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { count, label, list, map_of, number, part, read_counted, read_counted_within, record, record_with, series, text, unique_list, REPEAT_LIMIT, TEXT_LIMIT } from "../../src/lib/answer_shape";

describe("one member", () => {
  it.each<[string, (value: unknown) => unknown, unknown, unknown]>([
    ["a text", text, "Star Run", "Star Run"],
    ["a number is no text", text, 7, null],
    ["a text is no number", number, "7", null],
    ["a finite number", number, -0.5, -0.5],
    ["NaN is no number", number, Number.NaN, null],
    ["a count", count, 12, 12],
    ["2^63 is no count", count, 2 ** 63, null],
    ["a fraction is no count", count, 1.5, null],
    ["a negative is no count", count, -1, null],
    ["a version as text", label, "2.1", "2.1"],
    ["a version as number", label, 250, "250"],
    ["an object is no label", label, { v: 1 }, null],
    ["missing", text, undefined, null],
  ])("%s", (_case, reader, value, expected) => {
    expect(reader(value)).toEqual(expected);
  });

  it("cuts a text of a mebibyte to the longest kept", () => {
    expect(text("x".repeat(1 << 20))).toHaveLength(TEXT_LIMIT);
  });
});

describe("lists, maps and records", () => {
  const row = record_with({ date: text, value: number }, ["date"]);

  it.each<[string, unknown, unknown]>([
    ["keeps readable elements, leaves out the rest", [{ date: "a", value: 1 }, { value: 2 }, 5, null, { date: "b", value: "3" }], [{ date: "a", value: 1 }, { date: "b", value: null }]],
    ["a text is no list", "list", null],
    ["an object is no list", { 0: { date: "a" } }, null],
    ["a list of nothing readable is none", [1, "x", null], null],
    ["an empty list is a list", [], []],
  ])("a list: %s", (_case, value, expected) => {
    expect(list(row)(value)).toEqual(expected);
  });

  it("reads a long list whole, at most a limit it is given, and a series keeps its holes", () => {
    const long = Array.from({ length: REPEAT_LIMIT * 2 + 1 }, (_, n) => n);
    expect(list(number)(long)).toHaveLength(long.length);
    expect(series(number)(long)).toHaveLength(long.length);
    expect(Object.keys(map_of(number)(Object.fromEntries(long.map((n) => [`k${n}`, n]))) ?? {})).toHaveLength(long.length);
    expect(list(number, 3)(long)).toEqual([0, 1, 2]);
    expect(series(number)([1, "2", null, 4])).toEqual([1, null, null, 4]);
  });

  it("keeps the first element of each key: a list that repeats its ids draws each thing once", () => {
    const groups = unique_list(record_with({ id: text, name: text }, ["id"]), (group) => group.id, 3);
    const repeated = Array.from({ length: 5_000 }, (_, n) => ({ id: `g${n % 2}`, name: `n${n}` }));
    expect(groups(repeated)).toEqual([{ id: "g0", name: "n0" }, { id: "g1", name: "n1" }]);
    expect(groups([{ id: "a" }, { id: "b" }, { id: "c" }, { id: "d" }])).toHaveLength(3);
    expect(groups("list")).toBeNull();
  });

  it("stops reading a keyed list after as many repeats as it may keep: thousands are not read in full", () => {
    let reads = 0;
    const variant = (value: unknown) => {
      reads += 1;
      return record_with({ id: text }, ["id"])(value);
    };
    const variants = unique_list(variant, (entry) => entry.id, 50);
    expect(variants(Array.from({ length: 5_000 }, () => ({ id: "default" })))).toEqual([{ id: "default" }]);
    // The one variant, then fifty repeats of it.
    expect(reads).toBe(51);
  });

  it("reads a record's named members only, each as unknown when unusable", () => {
    expect(record({ name: text, size: count })({ name: 5, other: "x" })).toEqual({ name: null, size: null });
    expect(record({ name: text })([{ name: "x" }])).toBeNull();
    expect(map_of(number)({ a: 1, b: "2", c: null })).toEqual({ a: 1 });
  });

  it("keeps an error part's text and reads any other part as data", () => {
    const vitals = part(record({ rate: number }));
    expect(vitals({ error: "403 forbidden", detail: 5 })).toEqual({ error: "403 forbidden" });
    expect(vitals({ rate: 0.01 })).toEqual({ rate: 0.01 });
    expect(vitals("down")).toBeNull();
  });
});

describe("read_counted", () => {
  const review = record_with({ id: text, rating: number }, ["id"]);
  const answer = list(record({ id: text, reviews: list(review), tags: unique_list(text, (tag) => tag) }));

  it.each<[string, unknown, number, boolean]>([
    ["a whole answer leaves nothing out", [{ id: "a", reviews: [{ id: "r" }], tags: ["x"] }], 0, true],
    ["junk beside readable elements at any depth is counted", [{ id: "a", reviews: [{ id: "r" }, 5, { rating: 1 }], tags: ["x", 7] }, null], 4, true],
    ["a list of nothing but junk is counted and reads as nothing", [1, "x", null], 3, false],
  ])("%s", (_case, value, left_out, has_data) => {
    const read = read_counted(answer, value);
    expect(read.left_out).toBe(left_out);
    expect(read.data !== null).toBe(has_data);
  });

  it("counts each read apart, also one read inside another", () => {
    const inner = (value: unknown) => read_counted(list(number), value).data;
    const outer = read_counted(record({ a: inner, b: list(number) }), { a: [1, "x"], b: [2, "y", "z"] });
    expect(outer.left_out).toBe(2);
    expect(list(number)(["x"])).toBeNull();
  });
});

describe("read_counted_within", () => {
  // Each case starts in a task of its own, as a screen's reads do: the slices of one task share its time.
  beforeEach(() => new Promise((resolve) => setTimeout(resolve, 0)));
  afterEach(() => vi.restoreAllMocks());

  /** A clock that moves 1 ms at each look: a slice of `ms` sees about ms / 1 looks. */
  function ticking_clock() {
    let now = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (now += 1));
  }

  /** Reads `value` in slices of `ms` until done; answers the read and the slices it took. */
  function read_in_slices<T>(shape: (value: unknown) => T | null, value: unknown, ms: number) {
    for (let slices = 1; slices < 10_000; slices++) {
      const read = read_counted_within(shape, value, ms);
      if (read !== null) return { read, slices };
    }
    throw new Error("never done");
  }

  const locale = record_with({ lang: text, pages: list(record_with({ code: text, fields: list(record({ field: text })) }, ["code"])) }, ["lang"]);
  const fields = (n: number) => Array.from({ length: 40 }, (_, at) => (at % 13 === 0 ? 7 : { field: `f${n}.${at}` }));
  const page = (n: number) => (n % 17 === 0 ? "junk" : { code: `c${n}`, fields: fields(n) });
  const big = Array.from({ length: 400 }, (_, n) => (n % 29 === 0 ? null : { lang: `l${n % 350}`, pages: [page(n), page(n + 1)] }));

  it.each<[string, (value: unknown) => unknown, unknown]>([
    ["a list of records with lists, junk at every depth", list(locale), big],
    ["a keyed list that repeats some of its keys", unique_list(locale, (entry) => entry.lang), big],
    ["a record holding such lists, one list read twice", record({ first: list(locale), second: unique_list(locale, (entry) => entry.lang) }), { first: big, second: big }],
    ["such a list by a shape that makes its readers anew at each call", (value: unknown) => list(locale)(value), big],
  ])("reads %s in many slices as one read does, its left-out elements counted once", (_case, shape, answer) => {
    const at_once = read_counted(shape, answer);
    expect(at_once.left_out).toBeGreaterThan(0);
    ticking_clock();
    const { read, slices } = read_in_slices(shape, answer, 5);
    expect(slices).toBeGreaterThan(10);
    expect(read).toStrictEqual(at_once);
  });

  it("gives the reads of one task one slice between them, a later one still reading a little", () => {
    ticking_clock();
    const looks = vi.mocked(performance.now);
    expect(read_counted_within(list(locale), big, 40)).toBeNull();
    const first = looks.mock.calls.length;
    expect(read_counted_within(unique_list(locale, (entry) => entry.lang), big, 40)).toBeNull();
    expect(first).toBeGreaterThan(30);
    expect(looks.mock.calls.length - first).toBeLessThan(10);
  });

  it("answers within one slice what fits into it", () => {
    expect(read_counted_within(list(number), [1, "x", 2], 1_000)).toStrictEqual({ data: [1, 2], left_out: 1 });
  });
});
