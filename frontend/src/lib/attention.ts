// What about an app needs the publisher's attention, worst first within each source, each with the
// app tab where it is fixed.
import { page_text } from "../texts/page_text";
import { list, part, record, type Reader } from "./answer_shape";
import type { PortfolioApp, PortfolioCatalog, StoreSide } from "./portfolio_app";
import { health_row, health_series, PLAY_THRESHOLDS, type HealthRow } from "./store_data/health";
import { part_data, type ReadPart } from "./store_data/read_part";
import { store_error_text } from "./store_errors";

export type AttentionTab = "checks" | "releases" | "catalog" | "health";

export interface AttentionItem {
  app: string;
  /** The app's key. */
  projectId: string;
  tone: "bad" | "warn";
  text: string;
  /** The store's own words on why, where it gave any (a rejection's or a halt's reason). */
  detail?: string;
  tab: AttentionTab;
}

/** The Google Play part of the "health" read, as far as attention needs it. */
export interface PlayHealth {
  crash?: readonly HealthRow[] | null;
  anr?: readonly HealthRow[] | null;
}

export interface HealthData {
  play?: ReadPart<PlayHealth>;
}

export const read_health_data: Reader<HealthData> = record({ play: part(record({ crash: list(health_row), anr: list(health_row) })) });

/** An item before it is tied to its app. */
type Finding = Omit<AttentionItem, "app" | "projectId">;

const SHOWN_WARNINGS = 3;
const STORE_NAMES: Readonly<Record<StoreSide, string>> = { ios: "App Store", android: "Google Play" };

// A release without a version still names its store; the missing word leaves no double space.
function release_text(key: string, store: StoreSide, version: string | null | undefined): string {
  return page_text(key, { store: STORE_NAMES[store], version: version?.trim() ?? "" })
    .replace(/\s{2,}/g, " ")
    .trim();
}

/** Items missing from one store or sold on one only. */
export function catalog_differences(catalog: PortfolioCatalog): number {
  return [catalog.missingIos, catalog.missingAndroid, catalog.onlyIos, catalog.onlyAndroid].reduce(
    (sum, list) => sum + (list?.length ?? 0),
    0,
  );
}

function store_items(entry: PortfolioApp, name: string): Finding[] {
  const items: Finding[] = [];
  for (const side of ["ios", "android"] as const) {
    const error = entry.storeErrors?.[side];
    if (!error) continue;
    const text = page_text("att.storeError", { store: STORE_NAMES[side], error: store_error_text(error, { app: name }) });
    items.push({ tone: "warn", text, tab: "releases" });
  }
  for (const release of entry.release?.all ?? []) {
    if (release.phase === "rejected" || release.phase === "halted") {
      const key = release.phase === "rejected" ? "att.rejected" : "att.halted";
      const reason = release.reason?.trim();
      items.push({ tone: "bad", text: release_text(key, release.store, release.version), ...(reason ? { detail: reason } : {}), tab: "releases" });
    }
  }
  const catalog = entry.catalog;
  if (catalog?.checked === "live" && !catalog.ok) {
    items.push({ tone: "warn", text: page_text("att.catalog", { count: catalog_differences(catalog) }), tab: "catalog" });
  }
  return items;
}

function health_items(health: HealthData | null | undefined): Finding[] {
  const play = part_data(health?.play);
  if (!play) return [];
  const rates = [
    { rows: play.crash, metric: "userPerceivedCrashRate", threshold: PLAY_THRESHOLDS.crashRate, key: "att.crash" },
    { rows: play.anr, metric: "userPerceivedAnrRate", threshold: PLAY_THRESHOLDS.anrRate, key: "att.anr" },
  ];
  return rates.flatMap(({ rows, metric, threshold, key }) => {
    const { tone } = health_series(rows, metric, threshold);
    return tone === "bad" || tone === "warn" ? [{ tone, text: page_text(key), tab: "health" as const }] : [];
  });
}

export function attention_items(
  key: string,
  name: string,
  entry: PortfolioApp | null | undefined,
  live: PortfolioApp | null | undefined,
  health: HealthData | null | undefined,
): AttentionItem[] {
  if (!entry) return [];
  const store_source = live ?? (entry.release?.source === "live" ? entry : null);
  const items: Finding[] = [
    ...(entry.errors ?? []).map((text) => ({ tone: "bad" as const, text, tab: "checks" as const })),
    ...(entry.check?.problems ?? []).map((text) => ({ tone: "bad" as const, text, tab: "checks" as const })),
    ...(entry.check?.warnings ?? [])
      .slice(0, SHOWN_WARNINGS)
      .map((text) => ({ tone: "warn" as const, text, tab: "checks" as const })),
    ...(store_source ? store_items(store_source, name) : []),
    ...health_items(health),
  ];
  return items.map((item) => ({ app: name, projectId: key, ...item }));
}
