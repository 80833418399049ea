// The next step of the shown section, from the saved reads that section's rules look at. Only the
// read cache is asked: opening a section starts no store read.
import { useCachedValue } from "../data/read_hooks";
import type { AppRecord } from "../lib/app_record";
import type { SectionId } from "../lib/app_tabs";
import type { AppFacts } from "./app_facts";
import { next_step, type NextStep } from "./next_step";
import { read_readiness } from "./tabs/checks/readiness_score";
import { read_games_next_step } from "./tabs/games/games_status";
import { read_listings } from "./tabs/listings/listings_view";
import { read_review_replies } from "./tabs/reviews/inbox";

const REVIEW_DAYS = { days: 30 };

/** The tabs' readers, or the part of them the step looks at: what draws there draws here. */
export const STEP_READERS = {
  listings: read_listings,
  reviews: read_review_replies,
  games: read_games_next_step,
  validate: read_readiness,
} as const;

export function useNextStep(app: AppRecord, facts: AppFacts, section: SectionId, unsaved: number): NextStep {
  const folder = app.project !== null && !facts.folderMissing ? app.project.id : null;
  const when = (applies: boolean, target: string | null) => (applies ? target : null);
  const listings = useCachedValue(when(section === "store", folder), "project.listings", STEP_READERS.listings);
  const reviews = useCachedValue(when(section === "players", app.target), "reviews.list", STEP_READERS.reviews, REVIEW_DAYS);
  const games = useCachedValue(when(section === "players" && facts.games, folder), "games.status", STEP_READERS.games);
  const validate = useCachedValue(when(section === "release" || section === "health", folder), "validate", STEP_READERS.validate);
  return next_step({
    section,
    hasFolder: facts.hasFolder,
    attention: facts.attention,
    releases: facts.releases,
    nextVersion: facts.nextVersion,
    products: facts.products,
    subscriptions: facts.subscriptions,
    catalog: facts.catalog,
    unsaved,
    validate,
    listings,
    reviews,
    games,
  });
}
