// What the main page tells the tray card: the apps' statuses from the data layer, the reviews and
// health the read cache holds for each, gathered anew whenever the card asks or the reads end.
import type { CardSnapshot } from "../api/card_snapshot";
import { stores_of_app } from "../../data/app_reading";
import type { LiveSnapshot, Portfolio } from "../../data/portfolio_lookup";
import type { Account, AppInfo, Settings } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import type { HealthData } from "../../lib/attention";
import { build_card_snapshot, type CardInput, type CardOptions } from "./card_snapshot_build";
import { asc_app_link, play_app_link } from "../../lib/console_links";
import { name_hue } from "../../lib/names";
import type { PortfolioApp } from "../../lib/portfolio_app";
import type { Review } from "../../lib/store_data/reviews";

/** An app as the card shows it, before its cached reviews and health are looked up. */
export interface FeedApp extends Omit<CardInput, "reviews" | "health"> {
  target: string;
}

export type FeedOptions = Omit<CardOptions, "now">;

export const CARD_REVIEWS_ARGS = { days: 30 } as const;

function app_store_link(app: AppRecord, status: PortfolioApp | undefined): string | null {
  const id = [status?.app?.platforms?.ios?.ascAppId, app.ios?.app.id].map((value) => value?.trim() ?? "").find((value) => value !== "");
  return id === undefined ? null : asc_app_link(id);
}

function play_link(app: AppRecord, status: PortfolioApp | undefined, accounts: readonly Account[]): string | null {
  if (!stores_of_app(app, status).play) return null;
  const account_id = app.android?.account ?? app.project?.playAccount ?? null;
  return play_app_link(status, accounts.find((account) => account.id === account_id));
}

/** The apps that are not ignored, in list order, with the status the card reads (live first). */
export function card_apps(
  apps: readonly AppRecord[],
  status_of: (app: AppRecord) => PortfolioApp | undefined,
  accounts: readonly Account[],
): FeedApp[] {
  return apps
    .filter((app) => !app.ignored)
    .map((app) => {
      const status = status_of(app);
      return {
        target: app.target,
        key: app.key,
        name: app.name,
        hue: name_hue(app.name),
        status: status ?? null,
        asc: app_store_link(app, status),
        play: play_link(app, status, accounts),
      };
    });
}

export interface CommonSource {
  live: LiveSnapshot | null;
  portfolio: Portfolio | null;
  busy: boolean;
  muteUntil: number;
  now: number;
  info: AppInfo | null;
  settings: Settings;
}

/** What the card shows beside the apps: the last read, whether one runs, the mute and the build. */
export function card_common({ live, portfolio, busy, muteUntil, now, info, settings }: CommonSource): FeedOptions {
  return {
    at: live?.at || portfolio?.at || null,
    busy,
    muted: muteUntil > now,
    build: info ? { version: info.version, channel: settings.channel } : null,
  };
}

export interface CardFeedIo {
  /** The read cache's saved answer of a tool read (`cache_get`). */
  cached(method: string, target: string, args: Record<string, unknown>): Promise<unknown>;
  send(snapshot: CardSnapshot): Promise<void>;
  now(): number;
}

function cached_data(answer: unknown): unknown {
  const value = (answer as { value?: { data?: unknown } } | null | undefined)?.value;
  return value?.data;
}

/**
 * Gathers and sends snapshots. A gathering that a newer one overtook is dropped, so an old cache
 * answer that arrives late never replaces a newer snapshot; a snapshot equal to the last one sent
 * is not sent again.
 */
export class CardFeed {
  private generation = 0;
  private last_sent: string | null = null;

  constructor(private readonly io: CardFeedIo) {}

  async gather(apps: readonly FeedApp[], options: FeedOptions): Promise<void> {
    const generation = ++this.generation;
    const inputs = await Promise.all(apps.map((app) => this.with_cached_reads(app)));
    if (generation !== this.generation) return;
    const snapshot = build_card_snapshot(inputs, { ...options, now: this.io.now() });
    const text = JSON.stringify(snapshot);
    if (text === this.last_sent) return;
    this.last_sent = text;
    try {
      await this.io.send(snapshot);
    } catch {
      // Not delivered, so not sent: the next gathering tries the same snapshot again.
      if (this.last_sent === text) this.last_sent = null;
    }
  }

  private async with_cached_reads({ target, ...app }: FeedApp): Promise<CardInput> {
    const read = (method: string, args: Record<string, unknown>) =>
      this.io.cached(method, target, args).then(cached_data, () => undefined);
    const [reviews, health] = await Promise.all([read("reviews.list", CARD_REVIEWS_ARGS), read("health", {})]);
    return {
      ...app,
      reviews: Array.isArray(reviews) ? (reviews as Review[]) : null,
      health: (health ?? null) as HealthData | null,
    };
  }
}
