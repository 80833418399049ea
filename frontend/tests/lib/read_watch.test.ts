import { describe, expect, it } from "vitest";
import { watch_read_result } from "../../src/lib/read_watch";

interface Told {
  kind: string;
  title: string;
  body: string;
  route: Record<string, string>;
}

function watch(method: string, earlier: unknown, next: unknown): Told[] {
  const told: Told[] = [];
  watch_read_result(method, earlier, next, (kind, title, body, route) => told.push({ kind, title, body, route }), "Star Run", "f1");
  return told;
}

const review = (id: string, rating: number, store = "apple") => ({ id, store, rating, title: `T${id}`, body: `B${id}`, date: "2026-12-01" });

describe("new low ratings", () => {
  it("tells the ratings of 2 or less that were not in the earlier list, the first one in the body", () => {
    const told = watch("reviews.list", [review("1", 1)], [review("1", 1), review("2", 2), review("3", 5), review("1", 1, "play")]);
    expect(told).toEqual([
      { kind: "lowReviews", title: "Star Run: 2 new low ratings", body: "★★ T2 B2", route: { screen: "app", appId: "f1", tab: "reviews" } },
    ]);
  });

  it.each([
    ["the first read", undefined, [review("1", 1)]],
    ["no new low rating", [review("1", 1)], [review("1", 1), review("2", 4)]],
    ["a list that is not one", { error: "x" }, [review("1", 1)]],
  ])("tells nothing after %s", (_case, earlier, next) => {
    expect(watch("reviews.list", earlier, next)).toEqual([]);
  });

  it("names one new low rating in the singular", () => {
    expect(watch("reviews.list", [], [review("9", 1)])[0]?.title).toBe("Star Run: a new low rating");
  });
});

describe("Play rates over the threshold", () => {
  const rows = (rate: number, metric: string) => [{ date: "2026-12-01", values: { [metric]: rate, [`${metric}28dUserWeighted`]: rate } }];
  const health = (crash: number, anr: number) => ({
    play: { crash: rows(crash, "userPerceivedCrashRate"), anr: rows(anr, "userPerceivedAnrRate") },
  });

  it.each([
    ["the crash rate crossing", health(0.005, 0.001), health(0.02, 0.001), "User-perceived crash rate"],
    ["both crossing", health(0.005, 0.001), health(0.02, 0.01), "User-perceived crash rate, User-perceived ANR rate"],
    ["a rate that stays over", health(0.02, 0.001), health(0.03, 0.001), null],
    ["a Play part that failed before", { play: { error: "403" } }, health(0.02, 0.01), null],
  ])("%s", (_case, earlier, next, body) => {
    const told = watch("health", earlier, next);
    expect(told).toEqual(
      body === null ? [] : [{ kind: "crash", title: "Star Run: over the Play threshold", body, route: { screen: "app", appId: "f1", tab: "health" } }],
    );
  });
});
