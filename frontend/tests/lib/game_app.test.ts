import { describe, expect, it } from "vitest";
import { is_game } from "../../src/lib/game_app";
import type { PortfolioSummary } from "../../src/lib/portfolio_app";

describe("is_game", () => {
  it.each<[string, PortfolioSummary | null, boolean]>([
    ["the game profile", { profile: "game" }, true],
    ["game services set up", { profile: "app", games: { leaderboards: [] } }, true],
    ["a Play game category", { playRelease: { category: "Role Playing" } }, true],
    ["an app category", { profile: "app", playRelease: { category: "Productivity" } }, false],
    ["a category in another case", { playRelease: { category: "puzzle" } }, false],
    ["games set to null", { games: null }, false],
    ["an empty summary", {}, false],
    ["no summary", null, false],
  ])("%s: %s", (_, summary, expected) => {
    expect(is_game(summary)).toBe(expected);
  });
});
