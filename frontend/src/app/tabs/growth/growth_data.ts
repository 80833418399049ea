// The growth tab's three reads as the tab reads them: the folder's analytics snapshots, its ASO
// audit, and the App Store's product page tests. Every member may be missing.
import type { GrowthData } from "../../../lib/store_data/growth";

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
