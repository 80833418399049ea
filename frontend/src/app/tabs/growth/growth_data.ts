// The growth tab's three reads as the tab reads them: the folder's analytics snapshots, its ASO
// audit, and the App Store's product page tests. Every member may be missing.
import { count, list, map_of, number, record, record_with, series, text, type Reader } from "../../../lib/answer_shape";
import type { GrowthData } from "../../../lib/store_data/growth";
import { is_rank } from "./chart_axes";

export type GrowthStore = "apple" | "play";

export interface GrowthEffect {
  readonly store: string;
  readonly event: { readonly date: string; readonly subject: string; readonly commit: string; readonly files?: readonly string[] | null };
  readonly before?: { readonly conversion?: number | null } | null;
  readonly after?: { readonly conversion?: number | null } | null;
  readonly daysBefore?: number | null;
  readonly daysAfter?: number | null;
}

/** The `data` of "analytics.compare". */
export interface AnalyticsCompare extends GrowthData {
  readonly snapshots?: number | null;
  readonly since?: string | null;
  readonly effects?: readonly GrowthEffect[] | null;
  readonly errors?: Readonly<Partial<Record<GrowthStore, string | null>>> | null;
}

export interface RankRow {
  readonly keyword: string;
  readonly storefront: string;
  readonly rank?: number | null;
  readonly change?: number | null;
  readonly arrow?: string | null;
  readonly best?: number | null;
}

export interface RankSeries {
  readonly storefront: string;
  readonly keyword: string;
  readonly ranks: readonly (number | null)[];
}

/** The `data` of "aso.audit". */
export interface AsoAudit {
  readonly generated?: string | null;
  readonly keywordField?: { readonly errors?: number | null; readonly warnings?: number | null } | null;
  readonly drafts?: readonly string[] | null;
  readonly ranks?: {
    readonly snapshots?: number | null;
    readonly latest?: string | null;
    readonly dates?: readonly string[] | null;
    readonly rows?: readonly RankRow[] | null;
    readonly series?: readonly RankSeries[] | null;
  } | null;
  readonly competitors?: { readonly date?: string | null; readonly gaps?: readonly { readonly gaps?: number | null }[] | null } | null;
  readonly next?: readonly { readonly what: string; readonly why?: string | null; readonly command?: string | null }[] | null;
}

export interface PpoTest {
  readonly id: string;
  readonly name: string;
  readonly state?: string | null;
  readonly trafficProportion?: number | null;
  readonly startDate?: string | null;
  readonly endDate?: string | null;
  readonly treatments?: readonly { readonly name: string; readonly locales?: number | null }[] | null;
}

/** The `data` of "apple.ppo_status". */
export interface PpoStatus {
  readonly tests?: readonly PpoTest[] | null;
}

const rank: Reader<number> = (value) => (is_rank(value) ? value : null);
const day = <S extends Record<string, Reader<unknown>>>(figures: S) => list(record_with({ date: text, ...figures }, ["date"]));

const effect = record_with(
  {
    store: text,
    event: record_with({ date: text, subject: text, commit: text, files: list(text) }, ["date", "commit"]),
    before: record({ conversion: number }),
    after: record({ conversion: number }),
    daysBefore: count,
    daysAfter: count,
  },
  ["store", "event"],
);

export const read_analytics: Reader<AnalyticsCompare> = (value) => {
  const read = record({
    snapshots: count,
    since: text,
    series: record({ apple: day({ impressions: number, downloads: number }), play: day({ visitors: number, acquisitions: number }) }),
    effects: list(effect),
    errors: map_of(text),
  })(value);
  if (read === null) return null;
  // A commit without a subject still marks the chart; it just has nothing to say.
  const effects = read.effects?.map((entry) => ({ ...entry, event: { ...entry.event, subject: entry.event.subject ?? "" } })) ?? null;
  return { ...read, effects };
};

const rank_row = record_with({ keyword: text, storefront: text, rank, change: number, arrow: text, best: rank }, ["keyword", "storefront"]);
const rank_series = record_with({ storefront: text, keyword: text, ranks: series(rank) }, ["storefront", "keyword", "ranks"]);

export const read_aso: Reader<AsoAudit> = record({
  generated: text,
  keywordField: record({ errors: count, warnings: count }),
  drafts: list(text),
  ranks: record({ snapshots: count, latest: text, dates: list(text), rows: list(rank_row), series: list(rank_series) }),
  competitors: record({ date: text, gaps: list(record({ gaps: count })) }),
  next: list(record_with({ what: text, why: text, command: text }, ["what"])),
});

export const read_ppo: Reader<PpoStatus> = record({
  tests: list(
    record_with(
      {
        id: text,
        name: text,
        state: text,
        trafficProportion: number,
        startDate: text,
        endDate: text,
        treatments: list(record_with({ name: text, locales: count }, ["name"])),
      },
      ["id", "name"],
    ),
  ),
});
