// The growth tab's daily figures of both stores side by side, one line per day.
import { compare_text } from "../lib/store_data/read_part";
import { csv_text } from "./csv";

export interface AnalyticsData {
  readonly series?: {
    readonly apple?: readonly { date: string; impressions?: number | null; pageViews?: number | null; downloads?: number | null }[] | null;
    readonly play?: readonly { date: string; visitors?: number | null; acquisitions?: number | null; installs?: number | null }[] | null;
  } | null;
}

const HEADER = [
  "date",
  "app store impressions",
  "app store page views",
  "app store downloads",
  "play visitors",
  "play acquisitions",
  "play installs",
];

export function analytics_csv(data: AnalyticsData | null | undefined): string {
  const apple = new Map((data?.series?.apple ?? []).map((day) => [day.date, day]));
  const play = new Map((data?.series?.play ?? []).map((day) => [day.date, day]));
  const dates = [...new Set([...apple.keys(), ...play.keys()])].sort(compare_text);
  return csv_text(
    HEADER,
    dates.map((date) => {
      const a = apple.get(date);
      const p = play.get(date);
      return [date, a?.impressions, a?.pageViews, a?.downloads, p?.visitors, p?.acquisitions, p?.installs];
    }),
  );
}
