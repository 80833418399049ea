// The one next step each section of an app's screen names. It is worked out from what is already
// known (the portfolio entries and saved reads), never from a read of its own, so opening a section
// costs the stores nothing.
import type { SectionId, TabId } from "../lib/app_tabs";
import { catalog_differences, type AttentionItem } from "../lib/attention";
import { check_blocker_count, type ReadinessFindings } from "../lib/check_overlap";
import { format_share } from "../lib/format";
import { fields_to_fix, type LocalePages } from "../lib/listing_fields_to_fix";
import type { PortfolioCatalog, StoreSide } from "../lib/portfolio_app";
import type { ReleaseEntry } from "../lib/release_model";
import { part_data, type ReadPart } from "../lib/store_data/read_part";
import type { Tone } from "../lib/tone";
import { page_text } from "../texts/page_text";
import type { IconName } from "../ui/icon_names";

/** The "validate" answer, as far as readiness needs it. */
export type Readiness = ReadinessFindings;

/** The "project.listings" answer, as far as its problems go. */
export interface ListingsState {
  problems?: readonly string[] | null;
  locales?: readonly LocalePages[] | null;
}

interface GamesSide {
  changes?: readonly string[] | null;
}

/** The "games.status" answer, as far as the next step needs it. */
export interface GamesState {
  playApiDisabled?: unknown;
  findings?: readonly { level?: string | null }[] | null;
  apple?: GamesSide | null;
  play?: GamesSide | null;
}

/**
 * How the app's health stands as read: well read, never read, its last read failed (or a store's
 * part of it), or read into nothing the health tab can use.
 */
export type HealthKnown = "read" | "unread" | "failed" | "unusable";

export interface NextStepInput {
  section: SectionId;
  hasFolder: boolean;
  attention: readonly AttentionItem[];
  releases: readonly ReleaseEntry[];
  nextVersion: string | null | undefined;
  /** Counts of the config's catalogue, from the portfolio summary. */
  products: number;
  subscriptions: number;
  catalog: PortfolioCatalog | null | undefined;
  /** Unsaved edits in the section's edit areas. */
  unsaved: number;
  /** Saved reads; null when none is saved (or it does not apply to this app). */
  validate: Readiness | null;
  listings: ListingsState | null;
  /** The reviews, as far as whether each is answered. */
  reviews: ReadPart<readonly { reply?: unknown }[]>;
  games: GamesState | null;
  health: HealthKnown;
}

export interface NextStep {
  text: string;
  tone: Tone;
  /** The tab the step is taken in; null when there is nothing to go to. */
  tab: TabId | null;
  icon: IconName;
}

const STORE_NAMES: Readonly<Record<StoreSide, string>> = { ios: "App Store", android: "Google Play" };

const step = (text: string, tone: Tone, tab: TabId | null, icon: IconName): NextStep => ({ text, tone, tab, icon });

function first_in(releases: readonly ReleaseEntry[], phases: readonly string[]): ReleaseEntry | undefined {
  return releases.find((release) => phases.includes(release.phase));
}

// A release without a version leaves its placeholder empty; no double or hanging space is left.
function release_text(key: string, release: ReleaseEntry, values: Record<string, string> = {}): string {
  return page_text(key, { version: release.version?.trim() ?? "", store: STORE_NAMES[release.store] ?? "", ...values })
    .replace(/\s{2,}/g, " ")
    .trim();
}

// The config check's blockers are the bad attention items of the checks tab.
const check_blockers = (input: NextStepInput) =>
  check_blocker_count(
    input.attention.filter((item) => item.tab === "checks" && item.tone === "bad").map((item) => item.text),
    input.validate,
  );

export interface ListingProblems {
  /** Fields missing or over their limit: the listings tab's "To fix". */
  fields: number;
  /** The tool's own problem texts, shown there one warning each. */
  notes: number;
}

export function listing_problems(listings: ListingsState): ListingProblems {
  return { fields: fields_to_fix(listings.locales), notes: listings.problems?.length ?? 0 };
}

// Each kind under the name the listings tab shows it by, so the head and the tab read alike.
function listing_problems_text({ fields, notes }: ListingProblems): string {
  const parts = [
    ...(fields > 0 ? [page_text("next.listingFields", { count: fields })] : []),
    ...(notes > 0 ? [page_text("next.listingProblems", { count: notes })] : []),
  ];
  return parts.join(" · ");
}

function release_step(input: NextStepInput): NextStep {
  const { releases } = input;
  const stopped = first_in(releases, ["rejected", "halted"]);
  if (stopped) {
    const key = stopped.phase === "rejected" ? "next.rejected" : "next.halted";
    return step(release_text(key, stopped), "bad", "releases", "alertCircle");
  }
  const blockers = check_blockers(input);
  if (blockers > 0) return step(page_text("next.blockers", { count: blockers }), "bad", "checks", "alertCircle");
  const rollout = releases.find((release) => release.phase === "rollout" && typeof release.fraction === "number" && release.fraction < 1);
  if (rollout) {
    const share = format_share(rollout.fraction as number);
    return step(release_text("next.rollout", rollout, { share }), "info", "releases", "rocket");
  }
  const approved = first_in(releases, ["approved"]);
  if (approved) return step(release_text("next.approved", approved), "info", "releases", "rocket");
  const unsent = first_in(releases, ["draft", "testing"]);
  if (unsent) return step(release_text("next.submit", unsent), "info", "releases", "send");
  const waiting = first_in(releases, ["review", "sent"]);
  if (waiting) {
    return step(release_text(waiting.managed ? "next.managed" : "next.review", waiting), "neutral", "releases", "clock");
  }
  if (input.hasFolder && !input.nextVersion?.trim() && releases.length === 0) {
    return step(page_text("next.upload"), "neutral", "releases", "upload");
  }
  const live = first_in(releases, ["live", "released"]);
  if (live) return step(release_text("next.live", live), "ok", null, "check");
  return step(page_text("next.notRead"), "neutral", null, "clock");
}

function store_step(input: NextStepInput): NextStep {
  if (!input.hasFolder) return step(page_text("next.storeLive"), "neutral", null, "cloud");
  const problems = input.listings ? listing_problems(input.listings) : { fields: 0, notes: 0 };
  if (problems.fields + problems.notes > 0) return step(listing_problems_text(problems), "warn", "listings", "alert");
  if (input.unsaved > 0) return step(page_text("next.unsaved", { count: input.unsaved }), "warn", null, "edit");
  if (!input.listings) return step(page_text("next.listingsUnread"), "neutral", "listings", "text");
  return step(page_text("next.storeOk"), "ok", null, "check");
}

function revenue_step(input: NextStepInput): NextStep {
  const { catalog } = input;
  if (catalog?.checked === "live" && !catalog.ok) {
    return step(page_text("next.catalogDiff", { count: catalog_differences(catalog) }), "warn", "catalog", "alert");
  }
  if (input.products === 0 && input.subscriptions === 0) return step(page_text("next.noProducts"), "neutral", "catalog", "plus");
  const text = [
    page_text("next.products", { count: input.products }),
    page_text("next.subscriptions", { count: input.subscriptions }),
  ].join(" · ");
  return step(text, "ok", null, "check");
}

function players_step(input: NextStepInput): NextStep {
  const reviews = part_data(input.reviews);
  const unanswered = Array.isArray(reviews) ? reviews.filter((review) => !review?.reply).length : 0;
  if (unanswered > 0) return step(page_text("next.reviews", { count: unanswered }), "warn", "reviews", "message");
  const { games } = input;
  if (games?.playApiDisabled) return step(page_text("next.gamesApiOff"), "bad", "games", "alertCircle");
  const errors = (games?.findings ?? []).filter((finding) => finding?.level === "error").length;
  if (errors > 0) return step(page_text("next.gamesBlockers", { count: errors }), "bad", "games", "alertCircle");
  const changes = (games?.apple?.changes?.length ?? 0) + (games?.play?.changes?.length ?? 0);
  if (changes > 0) return step(page_text("next.gamesSync", { count: changes }), "warn", "games", "upload");
  if (!Array.isArray(reviews)) return step(page_text("next.reviewsUnread"), "neutral", "reviews", "message");
  return step(page_text("next.reviewsOk"), "ok", null, "check");
}

function health_step(input: NextStepInput): NextStep {
  const { attention } = input;
  const health = attention.find((item) => item.tab === "health");
  if (health) return step(health.text, health.tone === "bad" ? "bad" : "warn", "health", "activity");
  const problems = check_blockers(input);
  if (problems > 0) return step(page_text("next.fixFirst", { count: problems }), "bad", "checks", "shield");
  const checks = attention.filter((item) => item.tab === "checks").length;
  if (checks > 0) return step(page_text("next.warnings", { count: checks }), "warn", "checks", "shield");
  // Health not read well is unknown, never fine.
  if (input.health === "unread") return step(page_text("next.healthUnread"), "neutral", "health", "activity");
  if (input.health === "failed") return step(page_text("next.healthFailed"), "warn", "health", "activity");
  if (input.health === "unusable") return step(page_text("next.healthUnusable"), "warn", "health", "activity");
  return step(page_text("next.healthOk"), "ok", null, "check");
}

const SECTION_STEPS: Readonly<Record<SectionId, (input: NextStepInput) => NextStep>> = {
  release: release_step,
  store: store_step,
  revenue: revenue_step,
  players: players_step,
  health: health_step,
};

export function next_step(input: NextStepInput): NextStep {
  return SECTION_STEPS[input.section](input);
}
