// Google Play's crash and ANR rates against the bad-behaviour thresholds above which Play lowers an
// app's visibility.
import { list, map_of, number, record, record_with, text, type Reader } from "../answer_shape";
import { compare_text } from "./read_part";

export const PLAY_THRESHOLDS = {
  crashRate: 0.0109,
  anrRate: 0.0047,
  deviceCrashRate: 0.08,
} as const;

export type HealthTone = "neutral" | "ok" | "warn" | "bad";

export interface HealthRow {
  readonly date: string;
  readonly values: Readonly<Record<string, number | null | undefined>>;
  readonly dims?: { readonly deviceModel?: string | null } | null;
}

/** One day of a vitals answer; a row without a date or without values is no day at all. */
export const health_row: Reader<HealthRow> = record_with({ date: text, values: map_of(number), dims: record({ deviceModel: text }) }, ["date", "values"]);

export interface HealthSeries {
  dates: string[];
  values: number[];
  current: number | null;
  threshold: number;
  tone: HealthTone;
}

export function health_tone(value: number | null | undefined, threshold: number): HealthTone {
  if (value === null || value === undefined || Number.isNaN(value)) return "neutral";
  if (value >= threshold) return "bad";
  if (value >= warn_from(threshold)) return "warn";
  return "ok";
}

// 80 % of a threshold such as 0.0047 is not exact in binary floating point (0.0047 * 0.8 is a hair
// above 0.00376), so a rate written as exactly 80 % would fall short of it; a relative tolerance far
// below any rate's precision gives it back.
function warn_from(threshold: number): number {
  const exact = threshold * 0.8;
  return exact - Math.abs(exact) * 1e-9;
}

// Play judges an app by the 28-day user-weighted rate, not by one day's figure.
function weighted_metric(metric: string): string {
  return metric === "userPerceivedCrashRate"
    ? "userPerceivedCrashRate28dUserWeighted"
    : "userPerceivedAnrRate28dUserWeighted";
}

function is_number(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value);
}

// An answer is read once per metric however often it is drawn: the app screen judges the saved
// vitals at every tab switch, and reading thousands of days anew each time held the page.
const read_series = new WeakMap<object, Map<string, HealthSeries>>();

/** The same answer, metric and threshold give the same series object, which callers must not change. */
export function health_series(
  /** The rows as any answer holds them: only readable days count. */
  rows: unknown,
  metric: string,
  threshold: number,
): HealthSeries {
  if (typeof rows !== "object" || rows === null) return series_of(rows, metric, threshold);
  const by_metric = read_series.get(rows) ?? new Map<string, HealthSeries>();
  read_series.set(rows, by_metric);
  const key = `${metric}:${threshold}`;
  const known = by_metric.get(key);
  if (known) return known;
  const series = series_of(rows, metric, threshold);
  by_metric.set(key, series);
  return series;
}

function series_of(rows: unknown, metric: string, threshold: number): HealthSeries {
  const daily = (list(health_row)(rows) ?? [])
    .filter((row) => is_number(row.values[metric]) && typeof row.dims?.deviceModel !== "string")
    .sort((a, b) => compare_text(a.date, b.date));
  const current = current_value(daily, metric);
  return {
    dates: daily.map((row) => row.date),
    values: daily.map((row) => row.values[metric] as number),
    current,
    threshold,
    tone: health_tone(current, threshold),
  };
}

function current_value(daily: readonly HealthRow[], metric: string): number | null {
  const weighted = weighted_metric(metric);
  for (let index = daily.length - 1; index >= 0; index--) {
    const value = daily[index]?.values[weighted];
    if (is_number(value)) return value;
  }
  const last = daily.at(-1)?.values[metric];
  return is_number(last) ? last : null;
}
