import { describe, expect, it } from "vitest";
import { DEFAULT_PORTFOLIO_PREFS, load_portfolio_prefs, PORTFOLIO_PREFS_KEY, save_portfolio_prefs } from "../../../src/screens/portfolio/portfolio_prefs";

function memory_storage(initial: string | null, refuse_writes = false) {
  const stored = new Map<string, string>();
  if (initial !== null) stored.set(PORTFOLIO_PREFS_KEY, initial);
  return {
    stored,
    getItem: (key: string) => stored.get(key) ?? null,
    setItem: (key: string, value: string) => {
      if (refuse_writes) throw new Error("QuotaExceededError");
      stored.set(key, value);
    },
  };
}

describe("the portfolio's stored arrangement", () => {
  it.each<[string, string | null, object]>([
    ["nothing stored", null, DEFAULT_PORTFOLIO_PREFS],
    ["not JSON", "{oops", DEFAULT_PORTFOLIO_PREFS],
    ["JSON that is not an object", "[1,2]", DEFAULT_PORTFOLIO_PREFS],
    ["every member set", '{"studio":"s1","sort":"recent","group":false,"layout":"table"}', { studio: "s1", sort: "recent", group: false, layout: "table" }],
    ["unknown values fall back one by one", '{"studio":"","sort":"size","group":"no","layout":"grid"}', DEFAULT_PORTFOLIO_PREFS],
    ["grouping stays on unless stored as false", '{"group":0}', { ...DEFAULT_PORTFOLIO_PREFS, group: true }],
  ])("reads %s", (_case, stored, expected) => {
    expect(load_portfolio_prefs(memory_storage(stored))).toEqual(expected);
  });

  it("reads the defaults when storage itself fails", () => {
    const broken = { getItem: () => { throw new Error("SecurityError"); }, setItem: () => {} };
    expect(load_portfolio_prefs(broken)).toEqual(DEFAULT_PORTFOLIO_PREFS);
    expect(load_portfolio_prefs(null)).toEqual(DEFAULT_PORTFOLIO_PREFS);
  });

  it("merges a change into what is stored, keeping members it does not know", () => {
    const storage = memory_storage('{"sort":"name","later":1}');
    save_portfolio_prefs(storage, { layout: "table" });
    expect(JSON.parse(storage.stored.get(PORTFOLIO_PREFS_KEY) ?? "")).toEqual({ sort: "name", later: 1, layout: "table" });
    expect(load_portfolio_prefs(storage)).toMatchObject({ sort: "name", layout: "table" });
  });

  it("ignores a refused write", () => {
    expect(() => save_portfolio_prefs(memory_storage(null, true), { group: false })).not.toThrow();
  });
});
