// The next step of the shown section, from the saved reads that section's rules look at. Only the
// read cache is asked: opening a section starts no store read.
import { useCachedValue } from "../data/read_hooks";
import type { AppRecord } from "../lib/app_record";
import type { SectionId } from "../lib/app_tabs";
import type { Review } from "../lib/store_data/reviews";
import type { AppFacts } from "./app_facts";
import { next_step, type GamesState, type ListingsState, type NextStep, type Readiness } from "./next_step";

const REVIEW_DAYS = { days: 30 };

export function useNextStep(app: AppRecord, facts: AppFacts, section: SectionId, unsaved: number): NextStep {
  const folder = app.project !== null && !facts.folderMissing ? app.project.id : null;
  const when = (applies: boolean, target: string | null) => (applies ? target : null);
  const listings = useCachedValue<ListingsState>(when(section === "store", folder), "project.listings");
  const reviews = useCachedValue<readonly Review[]>(when(section === "players", app.target), "reviews.list", REVIEW_DAYS);
  const games = useCachedValue<GamesState>(when(section === "players" && facts.games, folder), "games.status");
  const validate = useCachedValue<Readiness>(when(section === "release" || section === "health", folder), "validate");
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
