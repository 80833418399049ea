// The players section's next step reads the saved games and reviews answers at each visit, beside
// the tab that reads them whole: it reads only what its rules look at, and decides as the tab's
// readers would.
import { describe, expect, it } from "vitest";
import { next_step, type NextStepInput } from "../../src/app/next_step";
import { read_games_status } from "../../src/app/tabs/games/games_status";
import { read_reviews } from "../../src/app/tabs/reviews/inbox";
import { STEP_READERS } from "../../src/app/use_next_step";
import { QUIET_APP } from "../support/next_step_input";

const PLAYERS: NextStepInput = { ...QUIET_APP, section: "players" };

/** A value whose reads of the named members are counted. */
function counted<T extends object>(value: T, members: readonly string[], reads: { count: number }): T {
  return new Proxy(value, {
    get(target, name, receiver) {
      if (typeof name === "string" && members.includes(name)) reads.count += 1;
      return Reflect.get(target, name, receiver);
    },
  });
}

describe("the next step's reads of saved answers", () => {
  it("reads no game item and no review text", () => {
    const reads = { count: 0 };
    const item = { kind: "leaderboard", id: "best", name: "Best", points: 10, locales: ["en-US"] };
    const games = counted({ findings: [{ level: "warn" }], apple: { changes: ["best"] }, items: Array.from({ length: 5_000 }, () => item) }, ["items"], reads);
    const review = { store: "play", id: "r1", rating: 5, title: "Great", body: "x".repeat(1 << 20), reply: null };
    const reviews = Array.from({ length: 5_000 }, () => counted(review, ["title", "body", "date", "where", "appVersion", "rating"], reads));
    expect(STEP_READERS.games(games)).not.toBeNull();
    expect(STEP_READERS.reviews(reviews)).toHaveLength(5_000);
    expect(reads.count).toBe(0);
  });

  // Damaged answers too: what the tab leaves out or takes for unknown, the step does alike.
  it.each<[string, unknown, unknown]>([
    ["answered and unanswered reviews", [{ store: "play", id: "1", reply: { text: "Thanks" } }, { store: "apple", id: 2, reply: null }], null],
    ["reviews without a store or id, and replies that are no record", [{ id: "1" }, { store: "play" }, { store: "play", id: "3", reply: "yes" }, 7, null], null],
    ["reviews not a list", { 0: { store: "play", id: "1" } }, null],
    ["the Play Games API off", [], { playApiDisabled: { title: "Play Games Services API" } }],
    ["a switched-off API that is no record", [], { playApiDisabled: "yes", findings: [{ level: "error" }, "error", null] }],
    ["changes to sync on both sides", [], { apple: { changes: ["a", 3] }, play: { changes: ["b"] }, findings: { level: "error" } }],
    ["sides of other types", [], { apple: ["a"], play: { changes: "b" } }],
  ])("names the same step as the tabs' readers: %s", (_, reviews, games) => {
    const step = (read: { reviews: (value: unknown) => unknown; games: (value: unknown) => unknown }) =>
      next_step({ ...PLAYERS, reviews: read.reviews(reviews) as NextStepInput["reviews"], games: read.games(games) as NextStepInput["games"] });
    expect(step(STEP_READERS)).toStrictEqual(step({ reviews: read_reviews, games: read_games_status }));
  });
});
