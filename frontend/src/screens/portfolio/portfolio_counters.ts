// The five figures above the apps, the greeting with what is moving, and the workspace line.
import type { AppRecord } from "../../lib/app_record";
import { format_number, format_share, MISSING } from "../../lib/format";
import type { ReleaseEntry } from "../../lib/release_model";
import type { Tone } from "../../lib/tone";
import { page_text } from "../../texts/page_text";
import type { PortfolioRow } from "./portfolio_row";
import { live_releases } from "../../lib/live_releases";

export type CounterId = "apps" | "live" | "rolling" | "review" | "attention";

/** One line under a figure; `strong` is drawn in bold before the text. */
export interface CounterLine {
  strong?: string;
  text: string;
}

export interface Counter {
  id: CounterId;
  label: string;
  value: string;
  /** What the value counts, when the label leaves it open. */
  unit?: string;
  lines: CounterLine[];
  tone?: Tone;
  /** The whole text of lines that were cut short. */
  title?: string;
}

const SHOWN_ROLLOUT_VERSIONS = 2;
// Only these count as moving: "sent" waits before the review and moves nothing yet.
const MOVING_PHASES: ReadonlySet<string> = new Set(["rollout", "review"]);

const platform = (entry: ReleaseEntry) => (entry.store === "ios" ? "iOS" : "Android");

function has_ios(row: PortfolioRow): boolean {
  return row.app.ios !== null || Boolean(row.e?.app?.platforms?.ios);
}

function has_android(row: PortfolioRow): boolean {
  return row.app.android !== null || Boolean(row.e?.app?.platforms?.android);
}

interface SideCounts {
  ios: number;
  android: number;
}

// Counted once for the figures that share them: the figures are made again for every read.
function side_counts(rows: readonly PortfolioRow[]): SideCounts {
  const counts = { ios: 0, android: 0 };
  for (const row of rows) {
    if (has_ios(row)) counts.ios++;
    if (has_android(row)) counts.android++;
  }
  return counts;
}

export const is_store_only = (app: AppRecord) => app.project === null;

const live_rows = (rows: readonly PortfolioRow[]) => rows.filter((row) => row.l !== undefined);

function releases_in(rows: readonly PortfolioRow[], phase: string): ReleaseEntry[] {
  return live_rows(rows).flatMap((row) => live_releases(row.l).filter((entry) => entry.phase === phase));
}

/** Store listings: the App Store and Google Play sides of all rows. */
export function store_listings(rows: readonly PortfolioRow[]): number {
  const { ios, android } = side_counts(rows);
  return ios + android;
}

function apps_counter(rows: readonly PortfolioRow[], sides: SideCounts): Counter {
  const text = [
    page_text("kpi.appsSub", { ios: format_number(sides.ios), android: format_number(sides.android) }),
    page_text("kpi.appsSubStore", { store: format_number(rows.filter((row) => is_store_only(row.app)).length) }),
  ].join(" · ");
  return { id: "apps", label: page_text("kpi.apps"), value: format_number(rows.length), lines: [{ text }] };
}

function rollout_lines(rollouts: readonly ReleaseEntry[]): { lines: CounterLine[]; title: string } {
  const by_version = new Map<string, string[]>();
  for (const entry of rollouts) {
    const version = entry.version?.trim() || "?";
    const share = typeof entry.fraction === "number" ? ` ${format_share(entry.fraction)}` : "";
    const parts = by_version.get(version) ?? [];
    parts.push(`${platform(entry)}${share}`);
    by_version.set(version, parts);
  }
  const all = [...by_version].map(([strong, parts]) => ({ strong, text: parts.join(" · ") }));
  const lines: CounterLine[] = all.slice(0, SHOWN_ROLLOUT_VERSIONS);
  if (all.length > lines.length) lines.push({ text: page_text("kpi.more", { count: all.length - lines.length }) });
  return { lines, title: all.map(({ strong, text }) => `${strong} ${text}`).join("\n") };
}

function store_counters(rows: readonly PortfolioRow[], sides: SideCounts): Counter[] {
  const live = live_rows(rows);
  const current = live.reduce((sum, { l }) => sum + (l?.release?.current?.ios ? 1 : 0) + (l?.release?.current?.android ? 1 : 0), 0);
  const rollouts = releases_in(rows, "rollout");
  const reviews = releases_in(rows, "review");
  const none = [{ text: page_text("kpi.none") }];
  const rolling = rollout_lines(rollouts);
  return [
    {
      id: "live",
      label: page_text("kpi.live"),
      value: format_number(current),
      lines: [{ text: page_text("kpi.liveSub", { count: format_number(sides.ios + sides.android) }) }],
    },
    {
      id: "rolling",
      label: page_text("kpi.rolling"),
      value: format_number(rollouts.length),
      lines: rollouts.length > 0 ? rolling.lines : none,
      ...(rollouts.length > 0 ? { title: rolling.title } : {}),
    },
    {
      id: "review",
      label: page_text("kpi.review"),
      value: format_number(reviews.length),
      lines: reviews.length > 0 ? [{ text: reviews.map((entry) => `${platform(entry)} ${entry.version?.trim() || "?"}`).join(" · ") }] : none,
      ...(reviews.length > 0 ? { tone: "warn" as const } : {}),
    },
  ];
}

// Nothing of any app was read (the portfolio read failed, or runs still): no count is an all-clear.
function attention_unknown(rows: readonly PortfolioRow[], reading: boolean): Counter | null {
  if (rows.length === 0 || rows.some((row) => row.e !== undefined || row.l !== undefined)) return null;
  return { id: "attention", label: page_text("kpi.attention"), value: MISSING, lines: [{ text: page_text(reading ? "read.waiting" : "kpi.attentionNotRead") }] };
}

function attention_counter(rows: readonly PortfolioRow[]): Counter {
  const attention = rows.reduce((sum, row) => sum + row.attention, 0);
  const blockers = rows.reduce((sum, row) => sum + row.blockers, 0);
  const tone: Tone | undefined = blockers > 0 ? "bad" : attention > 0 ? "warn" : undefined;
  return {
    id: "attention",
    label: page_text("kpi.attention"),
    value: format_number(attention),
    // Items, not apps: the side bar's group of the same name counts apps.
    unit: page_text("kpi.attentionUnit", { count: attention }),
    lines: [{ text: blockers > 0 ? page_text("kpi.blockers", { count: blockers }) : page_text("kpi.noBlockers") }],
    ...(tone ? { tone } : {}),
  };
}

/** The counter with no figure, and the line that says why. */
const without_figure = (counter: Counter, why: string): Counter => ({ id: counter.id, label: counter.label, value: MISSING, lines: [{ text: page_text(why) }] });

/**
 * `rows`: the apps shown; `reading`: a live portfolio read is in flight, which is what fills the
 * store figures; `all_hidden`: the search (or studio) leaves none of the apps, read or not.
 */
export function portfolio_counters(rows: readonly PortfolioRow[], reading: boolean, all_hidden = false): Counter[] {
  const sides = side_counts(rows);
  const apps = apps_counter(rows, sides);
  const stores = store_counters(rows, sides);
  if (all_hidden) return [apps, ...[...stores, attention_counter(rows)].map((counter) => without_figure(counter, "kpi.allHidden"))];
  const unread = live_rows(rows).length === 0;
  const store_figures = stores.map((counter) => (unread ? without_figure(counter, reading ? "read.waiting" : "kpi.notRead") : counter));
  return [apps, ...store_figures, attention_unknown(rows, reading) ?? attention_counter(rows)];
}

export function greeting(hour: number): string {
  if (hour < 5) return page_text("pf.evening");
  if (hour < 12) return page_text("pf.morning");
  if (hour < 18) return page_text("pf.afternoon");
  return page_text("pf.evening");
}

/** Releases rolling out or in review; "sent" ones have not moved yet. */
export function moving_count(rows: readonly PortfolioRow[]): number {
  return live_rows(rows).reduce((sum, row) => sum + live_releases(row.l).filter((entry) => MOVING_PHASES.has(entry.phase)).length, 0);
}

export function moving_headline(rows: readonly PortfolioRow[]): string {
  if (live_rows(rows).length === 0) return page_text("pf.notMovingUnknown");
  const count = moving_count(rows);
  return count > 0 ? page_text("pf.moving", { count }) : page_text("pf.movingNone");
}

// The singular text is picked by the number 1; any other count is written grouped.
const counted = (key: string, count: number) => page_text(key, { count: count === 1 ? 1 : format_number(count) });

/** "12 apps · 20 store listings · 3 studios", then when the stores were last read. */
export function workspace_line(rows: readonly PortfolioRow[], studios: number, stores_read: string | null): string {
  const line = [counted("portfolio.appsN", rows.length), counted("portfolio.listingsN", store_listings(rows)), counted("portfolio.studiosN", studios)].join(" · ");
  return stores_read === null ? line : `${line} · ${page_text("pf.readAgo", { when: stores_read })}`;
}
