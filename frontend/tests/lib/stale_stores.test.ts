import { describe, expect, it } from "vitest";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import { current_and_next, type ReleaseEntry } from "../../src/lib/release_model";
import { merge_stale_stores } from "../../src/lib/stale_stores";
import { ios, play } from "../support/release_entries";

const T1 = "2026-12-10T08:00:00Z";
const T2 = "2026-12-11T08:00:00Z";

function live_entry(all: ReleaseEntry[], more: Partial<PortfolioApp> = {}): PortfolioApp {
  const split = current_and_next(
    all.filter((entry) => entry.store === "ios"),
    all.filter((entry) => entry.store === "android"),
  );
  return { project: "/apps/star", release: { source: "live", all, ...split }, storeErrors: {}, staleStores: {}, ...more };
}

describe("merge_stale_stores", () => {
  const earlier = live_entry([ios("1.0", "live"), play("1.1", "rollout", { fraction: 0.2 })]);

  it("keeps the Play releases of a failed Play read, stale since the earlier read", () => {
    const next = live_entry([ios("1.1", "review")], { storeErrors: { android: "503 backend error" } });
    const merged = merge_stale_stores(earlier, next, T1);
    expect(merged.release?.all).toEqual([ios("1.1", "review"), play("1.1", "rollout", { fraction: 0.2 })]);
    expect(merged.staleStores).toEqual({ android: T1 });
    expect(merged.release?.current?.version).toBe("1.1");
    expect(merged.release?.current?.android?.phase).toBe("rollout");
    expect(merged.storeErrors).toEqual({ android: "503 backend error" });
  });

  it("keeps the first stale time across a second failing read", () => {
    const first = merge_stale_stores(earlier, live_entry([ios("1.0", "live")], { storeErrors: { android: "503" } }), T1);
    const second = merge_stale_stores(first, live_entry([ios("1.0", "live")], { storeErrors: { android: "503" } }), T2);
    expect(second.staleStores).toEqual({ android: T1 });
    expect(second.release?.all?.filter((entry) => entry.store === "android")).toEqual([
      play("1.1", "rollout", { fraction: 0.2 }),
    ]);
  });

  it("marks both stores stale when both failed, each since its own last good read", () => {
    const next = live_entry([], { storeErrors: { ios: "401", android: "503" } });
    const merged = merge_stale_stores({ ...earlier, staleStores: { ios: T1 } }, next, T2);
    expect(merged.staleStores).toEqual({ ios: T1, android: T2 });
    expect(merged.release?.all).toHaveLength(2);
  });

  it("leaves the stale time of a store that did not fail as the new read gives it", () => {
    const next = live_entry([ios("1.0", "live")], { storeErrors: { android: "503" }, staleStores: { ios: T2 } });
    expect(merge_stale_stores(earlier, next, T1).staleStores).toEqual({ ios: T2, android: T1 });
  });

  it.each<[string, PortfolioApp | null, PortfolioApp]>([
    ["a read that is not live", earlier, { ...live_entry([]), release: { source: "cache", all: [] }, storeErrors: { ios: "x" } }],
    ["no earlier entry", null, live_entry([], { storeErrors: { ios: "401" } })],
    ["an earlier entry without releases", live_entry([]), live_entry([], { storeErrors: { ios: "401" } })],
    ["no store error", earlier, live_entry([])],
    ["a failed store that still listed releases", earlier, live_entry([play("1.2", "draft")], { storeErrors: { android: "partial" } })],
  ])("leaves the new entry as it is with %s", (_, before, next) => {
    expect(merge_stale_stores(before, next, T1)).toBe(next);
  });
});
