// The portfolio's rows: one per app that is not ignored, filtered by studio and search, sorted,
// and split into studio groups.
import type { Studio } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import { attention_items } from "../../lib/attention";
import type { PortfolioApp } from "../../lib/portfolio_app";
import { page_locale } from "../../texts/page_text";
import type { PortfolioSort } from "./portfolio_prefs";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioGroup, PortfolioRow } from "./portfolio_row";
import { KeptRows } from "../../lib/kept_rows";
import { live_releases } from "../../lib/live_releases";

export interface RowSources {
  statusFor(app: AppRecord): PortfolioApp | undefined;
  liveFor(app: AppRecord): PortfolioApp | undefined;
  healthOf(app: AppRecord): CachedHealth | null;
}

function latest_date(live: PortfolioApp | undefined): string | null {
  let latest: string | null = null;
  for (const { date } of live_releases(live)) {
    if (date && (latest === null || date > latest)) latest = date;
  }
  return latest;
}

export function portfolio_row(app: AppRecord, e: PortfolioApp | undefined, l: PortfolioApp | undefined, health: CachedHealth | null): PortfolioRow {
  const att = attention_items(app.key, app.name, e, l, health?.h);
  return {
    app,
    e,
    l,
    att,
    attention: att.length,
    blockers: att.filter((item) => item.tone === "bad").length,
    updated: latest_date(l) ?? app.project?.added ?? null,
  };
}

/** What the rows of the last build are kept in, so an app whose data did not change keeps its row. */
export type KeptPortfolioRows = KeptRows<Parameters<typeof portfolio_row>, PortfolioRow>;

export function kept_portfolio_rows(): KeptPortfolioRows {
  return new KeptRows(portfolio_row);
}

export function build_portfolio_rows(apps: readonly AppRecord[], sources: RowSources, kept = kept_portfolio_rows()): PortfolioRow[] {
  return kept.rows(
    apps
      .filter((app) => !app.ignored)
      .map((app) => [app.key, [app, sources.statusFor(app), sources.liveFor(app), sources.healthOf(app)]] as const),
  );
}

/** The app's studio, or null when it has none or its studio was removed. */
export function studio_of(app: AppRecord, studios: readonly Studio[]): string | null {
  return app.studio !== null && studios.some((studio) => studio.id === app.studio) ? app.studio : null;
}

export interface RowFilter {
  studio: string;
  sort: PortfolioSort;
}

/** A studio filter naming a removed studio shows everything, as "all" would. */
export function effective_studio_filter(studio: string, studios: readonly Studio[]): string {
  return studio === "all" || studio === "none" || studios.some(({ id }) => id === studio) ? studio : "all";
}

function search_texts(row: PortfolioRow): (string | null | undefined)[] {
  const { app, e } = row;
  const platforms = e?.app?.platforms;
  return [
    app.name,
    app.ios?.app.bundleId,
    platforms?.ios?.bundleId,
    app.android?.app.id,
    platforms?.android?.packageName,
    app.project?.path.split(/[\\/]/).filter(Boolean).pop(),
  ];
}

type RowOrder = (a: PortfolioRow, b: PortfolioRow) => number;

// One collator per sort: `localeCompare` with a locale makes one on every comparison, which is
// most of a keystroke's time in a portfolio of hundreds of apps.
function orders(locale: string): Readonly<Record<PortfolioSort, RowOrder>> {
  const collator = new Intl.Collator(locale);
  const by_name: RowOrder = (a, b) => collator.compare(a.app.name, b.app.name);
  return {
    attention: (a, b) => b.blockers - a.blockers || b.attention - a.attention || by_name(a, b),
    recent: (a, b) => {
      if (a.updated !== b.updated) {
        if (a.updated === null) return 1;
        if (b.updated === null) return -1;
        return a.updated < b.updated ? 1 : -1;
      }
      return by_name(a, b);
    },
    name: by_name,
  };
}

/** The apps that are not ignored, of the chosen studio, in the chosen order. */
export function sorted_portfolio_rows(rows: readonly PortfolioRow[], filter: RowFilter, studios: readonly Studio[]): PortfolioRow[] {
  const studio = effective_studio_filter(filter.studio, studios);
  return rows
    .filter(({ app }) => !app.ignored)
    .filter(({ app }) => {
      if (studio === "all") return true;
      const own = studio_of(app, studios);
      return studio === "none" ? own === null : own === studio;
    })
    .sort(orders(page_locale())[filter.sort]);
}

// Rows keep their identity while their data holds, so each row's texts are lowered once, not on
// every keystroke.
const lowered_texts = new WeakMap<PortfolioRow, string[]>();

function search_texts_of(row: PortfolioRow): string[] {
  let texts = lowered_texts.get(row);
  if (!texts) {
    texts = search_texts(row).flatMap((text) => (text ? [text.toLowerCase()] : []));
    lowered_texts.set(row, texts);
  }
  return texts;
}

/** The rows whose name, ids or folder hold the search, in the order given. */
export function search_portfolio_rows(sorted: readonly PortfolioRow[], search: string): readonly PortfolioRow[] {
  const needle = search.trim().toLowerCase();
  if (needle === "") return sorted;
  return sorted.filter((row) => search_texts_of(row).some((text) => text.includes(needle)));
}

/** Studio groups in the studio list's order, then the apps without one; empty groups left out. */
export function group_by_studio(rows: readonly PortfolioRow[], studios: readonly Studio[]): PortfolioGroup[] {
  const groups: PortfolioGroup[] = studios.map((studio) => ({
    studio,
    rows: rows.filter(({ app }) => app.studio === studio.id),
  }));
  groups.push({ studio: null, rows: rows.filter(({ app }) => studio_of(app, studios) === null) });
  return groups.filter((group) => group.rows.length > 0);
}

/** Apps that are not ignored per studio id; "" counts those without a studio (or whose studio is gone). */
export function studio_counts(apps: readonly AppRecord[], studios: readonly Studio[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const app of apps) {
    if (app.ignored) continue;
    const id = studio_of(app, studios) ?? "";
    counts.set(id, (counts.get(id) ?? 0) + 1);
  }
  return counts;
}
