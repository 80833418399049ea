// The card's snapshot of the portfolio: what needs the owner, what moves, what hurts, what users
// said lately. Lists are short because the card is a glance, not a screen.
import type {
  CardHealth,
  CardLink,
  CardLowReview,
  CardPhase,
  CardRejection,
  CardRelease,
  CardSnapshot,
  HealthKind,
} from "../api/card_snapshot";
import type { HealthData } from "../../lib/attention";
import { needs_you } from "../../lib/needs_you";
import type { PortfolioApp } from "../../lib/portfolio_app";
import { health_series, PLAY_THRESHOLDS } from "../../lib/store_data/health";
import { part_data } from "../../lib/store_data/read_part";
import type { Review } from "../../lib/store_data/reviews";

export interface CardInput {
  key: string;
  name: string;
  hue: number;
  /** The live portfolio entry, else the portfolio entry. */
  status: PortfolioApp | null | undefined;
  reviews: readonly Review[] | null | undefined;
  health: HealthData | null | undefined;
  asc: string | null;
  play: string | null;
}

export interface CardOptions {
  now?: number;
  at: string | null;
  busy: boolean;
  muted: boolean;
  build: { version: string; channel: string } | null;
}

export const CARD_LIMITS = { rejections: 6, releases: 6, low: 3, health: 6 } as const;
const REASON_LENGTH = 140;
const REVIEW_TEXT_LENGTH = 110;

const DAY_MS = 86_400_000;
const RECENT_MS = 7 * DAY_MS;
const LOW_REVIEW_MS = 14 * DAY_MS;
// Store clocks and time zones can put a fresh review a little ahead of ours; further out is bad data.
const FUTURE_SLACK_MS = DAY_MS;
const LOW_RATING = 2;

const MOVING: Readonly<Record<string, CardPhase>> = {
  review: "review",
  sent: "review",
  approved: "approved",
  rollout: "rollout",
  halted: "halted",
};
const MOVING_ORDER: Readonly<Record<CardPhase, number>> = { halted: 0, review: 1, approved: 2, rollout: 3 };

/** White space runs become one space; a longer text keeps n − 1 characters and an ellipsis. */
export function cut_text(text: string, limit: number): string {
  const flat = text.replace(/\s+/g, " ").trim();
  const characters = Array.from(flat);
  return characters.length > limit ? `${characters.slice(0, limit - 1).join("")}…` : flat;
}

function health_kinds(health: HealthData | null | undefined): HealthKind[] {
  const play = part_data(health?.play);
  if (!play) return [];
  const kinds: HealthKind[] = [];
  if (health_series(play.crash, "userPerceivedCrashRate", PLAY_THRESHOLDS.crashRate).tone === "bad") kinds.push("crash");
  if (health_series(play.anr, "userPerceivedAnrRate", PLAY_THRESHOLDS.anrRate).tone === "bad") kinds.push("anr");
  return kinds;
}

function review_text(review: Review): string {
  const parts = [review.title ?? "", review.body ?? ""].map((part) => part.trim()).filter((part) => part !== "");
  return cut_text(parts.join(" · "), REVIEW_TEXT_LENGTH);
}

export function build_card_snapshot(apps: readonly CardInput[], options: CardOptions): CardSnapshot {
  const now = options.now ?? Date.now();
  const rejections: CardRejection[] = [];
  const releases: CardRelease[] = [];
  const low: (CardLowReview & { time: number })[] = [];
  const health: CardHealth[] = [];
  const marked = new Set<string>();
  let recent = 0;

  for (const app of apps) {
    const who = { app: app.key, name: app.name, hue: app.hue };
    for (const entry of app.status?.release?.all ?? []) {
      const version = entry.version?.trim() ?? "";
      if (needs_you(entry.phase)) {
        const reason = entry.reason?.trim() ? cut_text(entry.reason, REASON_LENGTH) : null;
        rejections.push({ ...who, store: entry.store, version, reason });
        marked.add(app.key);
        continue;
      }
      const phase = MOVING[entry.phase];
      if (!phase) continue;
      const fraction = phase === "rollout" && typeof entry.fraction === "number" ? entry.fraction : null;
      releases.push({ ...who, store: entry.store, version, phase, fraction });
      marked.add(app.key);
    }
    for (const review of app.reviews ?? []) {
      const time = Date.parse(review.date);
      const age = now - time;
      if (!Number.isFinite(age) || age < -FUTURE_SLACK_MS) continue;
      if (age <= RECENT_MS) recent += 1;
      if (review.rating <= LOW_RATING && age <= LOW_REVIEW_MS) {
        const { store, rating, date } = review;
        low.push({ app: app.key, name: app.name, store, rating, text: review_text(review), date, time });
        marked.add(app.key);
      }
    }
    const kinds = health_kinds(app.health);
    if (kinds.length > 0) {
      health.push({ ...who, kinds });
      marked.add(app.key);
    }
  }

  const collator = new Intl.Collator();
  releases.sort((a, b) => MOVING_ORDER[a.phase] - MOVING_ORDER[b.phase] || collator.compare(a.name, b.name));
  low.sort((a, b) => b.time - a.time);
  const links: CardLink[] = apps
    .filter((app) => marked.has(app.key))
    .map(({ key, name, hue, asc, play }) => ({ key, name, hue, asc, play }));

  return {
    at: options.at,
    busy: options.busy,
    muted: options.muted,
    apps: apps.length,
    rejections: rejections.slice(0, CARD_LIMITS.rejections),
    releases: releases.slice(0, CARD_LIMITS.releases),
    reviews: {
      recent,
      low: low.slice(0, CARD_LIMITS.low).map(({ time: _time, ...review }) => review),
    },
    health: health.slice(0, CARD_LIMITS.health),
    links,
    build: options.build,
  };
}
