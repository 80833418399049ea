// What changed across the portfolio, newest first: dated releases of the last live read, each
// app's current crash rate from its cached health, and folders joining the workspace.
import type { AppRecord } from "../../lib/app_record";
import { format_share } from "../../lib/format";
import type { ReleaseEntry } from "../../lib/release_model";
import { health_series, PLAY_THRESHOLDS } from "../../lib/store_data/health";
import { part_data } from "../../lib/store_data/read_part";
import type { Tone } from "../../lib/tone";
import { format_percent } from "../../texts/format_percent";
import { page_text } from "../../texts/page_text";
import { store_name } from "../../ui/store_name";
import type { CachedHealth } from "../../data/use_cached_health";
import type { PortfolioRow } from "./portfolio_row";
import { live_releases } from "../../lib/live_releases";

export interface FeedEvent {
  app: AppRecord;
  at: string;
  readonly text: string;
  tone: Tone;
  tab: "health" | "releases";
  /** `at` in milliseconds, -Infinity when unreadable: what the feed is sorted by. */
  time: number;
}

const RELEASE_EVENTS: Readonly<Record<string, { key: string; tone: Tone }>> = {
  live: { key: "pf.evLive", tone: "ok" },
  rollout: { key: "pf.evRollout", tone: "accent" },
  review: { key: "pf.evReview", tone: "warn" },
  sent: { key: "pf.evReview", tone: "warn" },
  approved: { key: "pf.evApproved", tone: "ok" },
  rejected: { key: "pf.evRejected", tone: "bad" },
  halted: { key: "pf.evHalted", tone: "bad" },
  testing: { key: "pf.evTesting", tone: "info" },
  draft: { key: "pf.evDraft", tone: "neutral" },
};

const time_of = (at: string) => {
  const millis = Date.parse(at);
  return Number.isNaN(millis) ? -Infinity : millis;
};

// The texts are worded when read: the feed has thousands of events for hundreds of apps and shows
// eight of them. One class for every event, its wording passed in: an object literal with a getter
// of its own gives each of thousands of events a shape of its own, which made the feed a fifth of
// the portfolio's first render.
class WordedLater implements FeedEvent {
  readonly time: number;

  constructor(
    readonly app: AppRecord,
    readonly at: string,
    readonly tone: Tone,
    readonly tab: FeedEvent["tab"],
    private readonly word: () => string,
  ) {
    this.time = time_of(at);
  }

  get text(): string {
    return this.word();
  }
}

function release_event(app: AppRecord, entry: ReleaseEntry): FeedEvent | null {
  const kind = Object.prototype.hasOwnProperty.call(RELEASE_EVENTS, entry.phase) ? RELEASE_EVENTS[entry.phase] : undefined;
  if (!kind || !entry.date) return null;
  const word = () =>
    page_text(kind.key, {
      version: entry.version?.trim() || "?",
      store: store_name(entry.store),
      share: format_share(entry.fraction ?? 1),
    });
  return new WordedLater(app, entry.date, kind.tone, "releases", word);
}

function crash_event(app: AppRecord, health: CachedHealth | null): FeedEvent | null {
  const play = part_data(health?.h.play);
  if (!health || !play) return null;
  const series = health_series(play.crash, "userPerceivedCrashRate", PLAY_THRESHOLDS.crashRate);
  if (series.current === null) return null;
  const rate = series.current;
  return new WordedLater(app, health.at, series.tone, "health", () => page_text("pf.evCrash", { rate: format_percent(rate, 2) }));
}

const word_added = () => page_text("pf.evAdded");

export function portfolio_feed(rows: readonly PortfolioRow[], healthOf: (app: AppRecord) => CachedHealth | null): FeedEvent[] {
  const events: FeedEvent[] = [];
  for (const { app, l } of rows) {
    for (const entry of live_releases(l)) {
      const event = release_event(app, entry);
      if (event) events.push(event);
    }
    const crash = crash_event(app, healthOf(app));
    if (crash) events.push(crash);
    if (app.project?.added) events.push(new WordedLater(app, app.project.added, "neutral", "releases", word_added));
  }
  // Each time is parsed once, not in the comparison: a portfolio of hundreds of apps has thousands
  // of events, and a sort compares each of them a dozen times.
  return events.sort((a, b) => b.time - a.time);
}

/**
 * The feed of the shown apps, taken from the feed of all of them (made once per change of the data,
 * not per keystroke): the same events in the order `portfolio_feed(shown)` gives, where events of
 * one time follow the order the apps are shown in.
 */
export function feed_of(events: readonly FeedEvent[], shown: readonly PortfolioRow[]): FeedEvent[] {
  const position = new Map(shown.map((row, at) => [row.app.key, at]));
  const place = (event: FeedEvent) => position.get(event.app.key) ?? 0;
  const kept = events.filter((event) => position.has(event.app.key));
  // The whole feed is in time order already: only the events of one time need the shown order, and
  // they have it when the whole feed was made from the shown apps' order without the search.
  for (let start = 0; start < kept.length; ) {
    const time = (kept[start] as FeedEvent).time;
    let end = start + 1;
    let in_order = true;
    for (; end < kept.length && (kept[end] as FeedEvent).time === time; end++) {
      in_order &&= place(kept[end - 1] as FeedEvent) <= place(kept[end] as FeedEvent);
    }
    if (!in_order) kept.splice(start, end - start, ...kept.slice(start, end).sort((a, b) => place(a) - place(b)));
    start = end;
  }
  return kept;
}
