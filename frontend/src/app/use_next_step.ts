// The next step of the shown section, from the saved reads that section's rules look at. Only the
// read cache is asked: opening a section starts no store read.
import { useCachedValue } from "../data/read_hooks";
import type { AppRecord } from "../lib/app_record";
import type { SectionId } from "../lib/app_tabs";
import type { AppFacts } from "./app_facts";
import { next_step, type NextStep } from "./next_step";
import { read_readiness } from "./tabs/checks/readiness_score";
import { read_games_status } from "./tabs/games/games_status";
import { read_listings } from "./tabs/listings/listings_view";
import { read_reviews } from "./tabs/reviews/inbox";

const REVIEW_DAYS = { days: 30 };

export function useNextStep(app: AppRecord, facts: AppFacts, section: SectionId, unsaved: number): NextStep {
  const folder = app.project !== null && !facts.folderMissing ? app.project.id : null;
  const when = (applies: boolean, target: string | null) => (applies ? target : null);
  // The same readers as the tabs that read these answers: what draws there draws here.
  const listings = useCachedValue(when(section === "store", folder), "project.listings", read_listings);
  const reviews = useCachedValue(when(section === "players", app.target), "reviews.list", read_reviews, REVIEW_DAYS);
  const games = useCachedValue(when(section === "players" && facts.games, folder), "games.status", read_games_status);
  const validate = useCachedValue(when(section === "release" || section === "health", folder), "validate", read_readiness);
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
