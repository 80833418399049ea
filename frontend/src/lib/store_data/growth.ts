// The growth tab: reach, installs and conversion per day, with the commits that changed the listing.
import { part_data, type ReadPart } from "./read_part";

export interface AppleDay {
  readonly date: string;
  readonly impressions?: number | null;
  readonly downloads?: number | null;
}

export interface PlayDay {
  readonly date: string;
  readonly visitors?: number | null;
  readonly acquisitions?: number | null;
}

export interface GrowthEvent {
  date: string;
  subject: string;
  commit: string;
}

export interface GrowthData {
  readonly series?: { readonly apple?: readonly AppleDay[] | null; readonly play?: readonly PlayDay[] | null } | null;
  readonly effects?: readonly { readonly store: string; readonly event: GrowthEvent }[] | null;
}

export interface GrowthSeries {
  dates: string[];
  reach: (number | null)[];
  installs: (number | null)[];
  conversion: (number | null)[];
  events: GrowthEvent[];
}

const is_figure = (value: number | null | undefined): value is number =>
  typeof value === "number" && Number.isFinite(value);

export function growth_series(data: ReadPart<GrowthData>, store: "apple" | "play"): GrowthSeries {
  const growth = part_data(data);
  const days =
    store === "apple"
      ? (growth?.series?.apple ?? []).map((day) => [day.date, day.impressions, day.downloads] as const)
      : (growth?.series?.play ?? []).map((day) => [day.date, day.visitors, day.acquisitions] as const);
  const dates = days.map(([date]) => date);
  const reach = days.map(([, value]) => (is_figure(value) ? value : null));
  const installs = days.map(([, , value]) => (is_figure(value) ? value : null));
  const conversion = days.map((_day, index) => {
    const [seen, got] = [reach[index], installs[index]];
    return is_figure(seen) && is_figure(got) && seen !== 0 ? got / seen : null;
  });
  return { dates, reach, installs, conversion, events: events_within(growth, store, dates) };
}

function events_within(growth: GrowthData | null, store: string, dates: readonly string[]): GrowthEvent[] {
  const [first, last] = [dates[0], dates.at(-1)];
  if (first === undefined || last === undefined) return [];
  const seen = new Set<string>();
  const events: GrowthEvent[] = [];
  for (const effect of growth?.effects ?? []) {
    const { date, subject, commit } = effect.event;
    if (effect.store !== store || date < first || date > last || seen.has(commit)) continue;
    seen.add(commit);
    events.push({ date, subject, commit });
  }
  return events;
}

/** Each value as a percentage of the line's mean, so lines of very different sizes share one chart. */
export function index_to_mean(values: readonly (number | null | undefined)[]): (number | null)[] {
  const finite = values.filter(is_figure);
  const mean = finite.length === 0 ? 0 : finite.reduce((sum, value) => sum + value, 0) / finite.length;
  // Days that add up past what a number holds have no mean to compare with.
  const usable = is_figure(mean) && mean !== 0;
  return values.map((value) => (is_figure(value) && usable ? (value / mean) * 100 : null));
}

export function change_pct(before: number | null | undefined, after: number | null | undefined): number | null {
  if (!is_figure(before) || before === 0 || !is_figure(after)) return null;
  // A base near zero can still overflow: such a change cannot be told either.
  const change = ((after - before) / before) * 100;
  return is_figure(change) ? change : null;
}
