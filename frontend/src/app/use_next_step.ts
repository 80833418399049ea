// The next step of the shown section, from the saved reads that section's rules look at. Only the
// read cache is asked: opening a section starts no store read.
import { useReader } from "../data/progress_hooks";
import { useCachedAnswer, useCachedValue } from "../data/read_hooks";
import { read_key } from "../data/read_key";
import { as_is, part, record } from "../lib/answer_shape";
import type { AppRecord } from "../lib/app_record";
import type { SectionId } from "../lib/app_tabs";
import { is_error_part } from "../lib/store_data/read_part";
import type { AppFacts } from "./app_facts";
import { next_step, type HealthKnown, type NextStep } from "./next_step";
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
  // Only whether each store's part was read: the health tab takes the answer for unusable alike.
  health: record({ play: part(as_is), apple: part(as_is) }),
} as const;

function useHealthKnown(target: string | null): HealthKnown {
  const saved = useCachedAnswer(target, "health", STEP_READERS.health);
  const key = target === null ? null : read_key(target, "health");
  const failed = useReader((reader) => key !== null && reader.failedKeys.includes(key));
  if (failed || is_error_part(saved.data?.play) || is_error_part(saved.data?.apple)) return "failed";
  if (saved.unusable) return "unusable";
  return saved.data === null ? "unread" : "read";
}

export function useNextStep(app: AppRecord, facts: AppFacts, section: SectionId, unsaved: number): NextStep {
  const folder = app.project !== null && !facts.folderMissing ? app.project.id : null;
  const when = (applies: boolean, target: string | null) => (applies ? target : null);
  const listings = useCachedValue(when(section === "store", folder), "project.listings", STEP_READERS.listings);
  const reviews = useCachedValue(when(section === "players", app.target), "reviews.list", STEP_READERS.reviews, REVIEW_DAYS);
  const games = useCachedValue(when(section === "players" && facts.games, folder), "games.status", STEP_READERS.games);
  const validate = useCachedValue(when(section === "release" || section === "health", folder), "validate", STEP_READERS.validate);
  const health = useHealthKnown(when(section === "health", app.target));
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
    health,
  });
}
