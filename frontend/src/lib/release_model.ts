// The releases of one app on both stores: which version is on sale now, which comes next, the
// history per version and how each store stands.
import { page_text } from "../texts/page_text";
import type { StoreSide } from "./store_side";
import { longest_version, normalize_version, same_version, version_compare } from "./versions";

export const RELEASE_PHASES = [
  "live",
  "rollout",
  "halted",
  "released",
  "approved",
  "review",
  "sent",
  "rejected",
  "testing",
  "draft",
  "other",
] as const;

export type ReleasePhase = (typeof RELEASE_PHASES)[number];

/** One release of the portfolio read (an element of `release.all`). */
export interface ReleaseEntry {
  store: StoreSide;
  version?: string | null;
  /** Build number (App Store) or version code (Google Play). */
  build?: string | number | null;
  /** One of the release phases, or a newer one of the tool that this page does not know. */
  phase: ReleasePhase | (string & {});
  /** The store's own state name, e.g. "DEVELOPER_REJECTED". */
  state?: string | null;
  /** Share of users of a staged rollout, 0 to 1. */
  fraction?: number | null;
  date?: string | null;
  reason?: string | null;
  /** What the public store page check found; "unknown" when it gave no answer. */
  publicPage?: string | null;
  track?: string | null;
  managed?: boolean | null;
  liveVersion?: string | null;
  pageStaleAt?: string | null;
  phased?: { state?: string | null; day?: number | null } | null;
}

/** One version on both stores: the release of each store that is furthest along with it. */
export interface VersionTrain {
  version: string;
  ios: ReleaseEntry | null;
  android: ReleaseEntry | null;
}

export interface CurrentAndNext {
  current: VersionTrain | null;
  next: VersionTrain | null;
}

const PHASE_RANK: Readonly<Record<string, number>> = Object.fromEntries(
  RELEASE_PHASES.map((phase, rank) => [phase, rank]),
);
const UNKNOWN_PHASE_RANK = 99;

/** Most advanced first; a phase the page does not know sorts after all. */
export function phase_rank(phase: string): number {
  return Object.prototype.hasOwnProperty.call(PHASE_RANK, phase) ? (PHASE_RANK[phase] as number) : UNKNOWN_PHASE_RANK;
}

const ON_SALE: ReadonlySet<string> = new Set<ReleasePhase>(["live", "rollout", "halted", "released"]);

export function is_on_sale(entry: ReleaseEntry): boolean {
  return ON_SALE.has(entry.phase);
}

export function phase_text(phase: string): string {
  return page_text(`phase.${phase_rank(phase) === UNKNOWN_PHASE_RANK ? "other" : phase}`);
}

type Versioned = ReleaseEntry & { version: string };

function has_version(entry: ReleaseEntry): entry is Versioned {
  return typeof entry.version === "string" && entry.version.trim() !== "";
}

/** Higher version first; of one version, the phase furthest along. */
function better(candidate: Versioned, best: Versioned | null): boolean {
  if (best === null) return true;
  const order = version_compare(candidate.version, best.version);
  return order > 0 || (order === 0 && phase_rank(candidate.phase) < phase_rank(best.phase));
}

function highest(entries: readonly Versioned[], above: string | null = null): Versioned | null {
  let best: Versioned | null = null;
  for (const entry of entries) {
    if (above !== null && version_compare(entry.version, above) <= 0) continue;
    if (better(entry, best)) best = entry;
  }
  return best;
}

/** The release furthest along; of equals, the first. */
function furthest_along(entries: readonly Versioned[]): Versioned | null {
  let best: Versioned | null = null;
  for (const entry of entries) {
    if (best === null || phase_rank(entry.phase) < phase_rank(best.phase)) best = entry;
  }
  return best;
}

/** The version trains on sale now and coming next, across both stores. */
export function current_and_next(ios: readonly ReleaseEntry[], android: readonly ReleaseEntry[]): CurrentAndNext {
  const apple = ios.filter(has_version);
  const play = android.filter(has_version);
  const all = [...apple, ...play];
  const current = highest(all.filter(is_on_sale))?.version ?? null;
  const next = highest(all, current)?.version ?? null;
  const train = (version: string | null): VersionTrain | null => {
    if (version === null) return null;
    const ios_entry = furthest_along(apple.filter((entry) => same_version(entry.version, version)));
    const android_entry = furthest_along(play.filter((entry) => same_version(entry.version, version)));
    return {
      version: longest_version([android_entry?.version, ios_entry?.version, version]) ?? version,
      ios: ios_entry,
      android: android_entry,
    };
  };
  return { current: train(current), next: train(next) };
}

export interface NowAndNext {
  now: ReleaseEntry | null;
  next: ReleaseEntry | null;
}

export function now_and_next(entries: readonly ReleaseEntry[], store: StoreSide): NowAndNext {
  const own = entries.filter((entry): entry is Versioned => entry.store === store && has_version(entry));
  const now = highest(own.filter(is_on_sale));
  return { now, next: highest(own, now?.version ?? null) };
}

export interface HistoryRow {
  version: string;
  ios: ReleaseEntry | null;
  android: ReleaseEntry | null;
}

/** One row per version (1.2 and 1.2.0 are one), highest first. */
export function release_history(entries: readonly ReleaseEntry[]): HistoryRow[] {
  const groups = new Map<string, Versioned[]>();
  for (const entry of entries.filter(has_version)) {
    const key = normalize_version(entry.version);
    const group = groups.get(key);
    if (group) group.push(entry);
    else groups.set(key, [entry]);
  }
  const rows = [...groups.values()].map((group): HistoryRow => {
    const ios = furthest_along(group.filter((entry) => entry.store === "ios"));
    const android = furthest_along(group.filter((entry) => entry.store === "android"));
    const raw = group.map((entry) => entry.version);
    return { version: longest_version([android?.version, ios?.version, ...raw]) ?? (raw[0] as string), ios, android };
  });
  return rows.sort((a, b) => version_compare(b.version, a.version));
}

export type StorePresence =
  | { kind: "unreadable" }
  | { kind: "none" }
  | { kind: "missing" }
  | { kind: "other"; now: ReleaseEntry };

/** How a store stands for an app when a version train has no release of that store. */
export function store_presence(store: StoreSide, entries: readonly ReleaseEntry[], unreadable: boolean): StorePresence {
  if (!entries.some((entry) => entry.store === store)) return unreadable ? { kind: "unreadable" } : { kind: "none" };
  const { now } = now_and_next(entries, store);
  return now ? { kind: "other", now } : { kind: "missing" };
}

/** The two versions on sale when the stores sell different ones. */
export function version_mismatch(entries: readonly ReleaseEntry[]): { ios: string; android: string } | null {
  const ios = now_and_next(entries, "ios").now?.version;
  const android = now_and_next(entries, "android").now?.version;
  if (!ios || !android || same_version(ios, android)) return null;
  return { ios, android };
}
