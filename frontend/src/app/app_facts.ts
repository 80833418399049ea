// What the app screen knows about one app from the page's lists and saved reads: the same facts
// feed the hero, the section badges and every section's next step, so they never disagree.
import type { ProjectProfile, Store } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import { attention_items, type AttentionItem, type HealthData } from "../lib/attention";
import { is_game } from "../lib/game_app";
import { live_releases } from "../lib/live_releases";
import type { PortfolioApp, PortfolioCatalog } from "../lib/portfolio_app";
import { now_and_next, type ReleaseEntry } from "../lib/release_model";

const PROFILES: readonly ProjectProfile[] = ["app", "game", "subscription-app"];

export interface AppFacts {
  /** The name from the folder's config once the portfolio read it, else the app list's. */
  name: string;
  hasFolder: boolean;
  folderMissing: boolean;
  games: boolean;
  /** The profile the folder's config names; null for a store-only app or an unknown profile. */
  profile: ProjectProfile | null;
  attention: readonly AttentionItem[];
  /** The releases of the last live read. */
  releases: readonly ReleaseEntry[];
  nextVersion: string | null;
  /** The live entry's catalogue, compared with the stores; else the folder check's. */
  catalog: PortfolioCatalog | null;
  products: number;
  subscriptions: number;
}

export function app_facts(
  app: AppRecord,
  status: PortfolioApp | undefined,
  live: PortfolioApp | undefined,
  health: HealthData | null,
): AppFacts {
  const has_folder = app.project !== null;
  const summary = status?.summary;
  const profile = PROFILES.find((known) => known === summary?.profile) ?? null;
  return {
    name: (has_folder && status?.app?.name?.trim()) || app.name,
    hasFolder: has_folder,
    folderMissing: app.project?.missing === true,
    games: is_game(summary),
    profile: has_folder ? profile : null,
    attention: attention_items(app.key, app.name, status, live, health),
    releases: live_releases(live),
    nextVersion: live?.release?.next?.version?.trim() || null,
    catalog: live?.catalog ?? status?.catalog ?? null,
    products: summary?.products ?? 0,
    subscriptions: summary?.subscriptions ?? 0,
  };
}

export interface HeroSide {
  store: Store;
  /** Bundle id or package name, when known. */
  id: string | null;
  /** The app has this store: its console link is offered. */
  present: boolean;
  /** Dimmed as "not set up". */
  off: boolean;
  /** The release on sale now. */
  now: ReleaseEntry | null;
}

function side_id(app: AppRecord, status: PortfolioApp | undefined, store: Store): string | null {
  const platforms = status?.app?.platforms;
  const id =
    store === "ios"
      ? (app.ios?.app.bundleId ?? platforms?.ios?.bundleId ?? status?.summary?.apple?.bundleId)
      : (app.android?.app.id ?? platforms?.android?.packageName ?? status?.summary?.play?.packageName);
  return id?.trim() || null;
}

/**
 * A side without a platform is only called "not set up" when that is known: the portfolio read it,
 * or the app has no folder whose config could still name it.
 */
export function hero_sides(app: AppRecord, status: PortfolioApp | undefined, releases: readonly ReleaseEntry[]): HeroSide[] {
  return (["ios", "android"] as const).map((store) => {
    const present = app[store] !== null || Boolean(status?.app?.platforms?.[store]);
    return {
      store,
      id: side_id(app, status, store),
      present,
      off: !present && (status !== undefined || app.project === null),
      now: now_and_next(releases, store).now,
    };
  });
}
