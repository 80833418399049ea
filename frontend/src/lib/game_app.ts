// Whether an app folder holds a game: its profile says so, it sets up game services, or Google Play
// files it under a game category.
import type { PortfolioSummary } from "./portfolio_app";

/** Google Play's game categories, in the order the console lists them. */
export const PLAY_GAME_CATEGORY_NAMES: readonly string[] = [
  "Action",
  "Adventure",
  "Arcade",
  "Board",
  "Card",
  "Casino",
  "Casual",
  "Educational",
  "Music",
  "Puzzle",
  "Racing",
  "Role Playing",
  "Simulation",
  "Sports",
  "Strategy",
  "Trivia",
  "Word",
];

const PLAY_GAME_CATEGORIES: ReadonlySet<string> = new Set(PLAY_GAME_CATEGORY_NAMES);

export function is_game(summary: PortfolioSummary | null | undefined): boolean {
  if (!summary) return false;
  if (summary.profile === "game" || (summary.games !== undefined && summary.games !== null)) return true;
  const category = summary.playRelease?.category;
  return typeof category === "string" && PLAY_GAME_CATEGORIES.has(category);
}
