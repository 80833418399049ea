// After an app's reviews or health were read again: new low ratings, and a Play rate that has just
// crossed its threshold, become desktop notifications. The first read of a page's life has nothing
// to compare with and tells nothing.
import { page_text } from "../texts/page_text";
import { label, list, number, record_with, text } from "./answer_shape";
import { read_health_data } from "./attention";
import { health_series, PLAY_THRESHOLDS } from "./store_data/health";
import { is_error_part } from "./store_data/read_part";

export type WatchNotify = (kind: string, title: string, body: string, route: Record<string, string>) => void;

const LOW_RATING = 2;

// A review without its store, id or rating cannot be told apart from others or judged.
const review_list = list(record_with({ store: text, id: label, rating: number, title: text, body: text }, ["store", "id", "rating"]));

type WatchedReview = NonNullable<ReturnType<typeof review_list>>[number];

function low_reviews(earlier: readonly WatchedReview[], next: readonly WatchedReview[]): WatchedReview[] {
  const known = new Set(earlier.map((review) => `${review.store}\u001f${review.id}`));
  return next.filter((review) => review.rating <= LOW_RATING && !known.has(`${review.store}\u001f${review.id}`));
}

const RATES = [
  { part: "crash", metric: "userPerceivedCrashRate", threshold: PLAY_THRESHOLDS.crashRate, name: "health.crash" },
  { part: "anr", metric: "userPerceivedAnrRate", threshold: PLAY_THRESHOLDS.anrRate, name: "health.anr" },
] as const;

function play_of(data: unknown) {
  const play = read_health_data(data)?.play;
  return play && !is_error_part(play) ? play : null;
}

/** The Play rates that are over their threshold now and were not before. */
function crossed_rates(earlier: unknown, next: unknown): string[] {
  const before = play_of(earlier);
  const after = play_of(next);
  if (!before || !after) return [];
  return RATES.filter(({ part, metric, threshold }) => {
    const rows_before = before[part];
    const rows_after = after[part];
    if (!rows_before || !rows_after || is_error_part(rows_before) || is_error_part(rows_after)) return false;
    return health_series(rows_after, metric, threshold).tone === "bad" && health_series(rows_before, metric, threshold).tone !== "bad";
  }).map(({ name }) => page_text(name));
}

export function watch_read_result(method: string, earlier: unknown, next: unknown, notify: WatchNotify, name: string, key: string): void {
  if (earlier === undefined || earlier === null) return;
  if (method === "reviews.list") {
    const before = review_list(earlier);
    const after = review_list(next);
    if (!before || !after) return;
    const fresh = low_reviews(before, after);
    const first = fresh[0];
    if (!first) return;
    const title = page_text("notify.lowTitle", { name, count: fresh.length });
    const body = `${"★".repeat(Math.max(0, Math.round(first.rating)))} ${first.title ?? ""} ${first.body ?? ""}`.trim();
    notify("lowReviews", title, body, { screen: "app", appId: key, tab: "reviews" });
  } else if (method === "health") {
    const crossed = crossed_rates(earlier, next);
    if (crossed.length === 0) return;
    notify("crash", page_text("notify.crashTitle", { name }), crossed.join(", "), { screen: "app", appId: key, tab: "health" });
  }
}
