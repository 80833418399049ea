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
import type { CachedHealth } from "../../data/saved_health";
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

function app_events(app: AppRecord, l: PortfolioRow["l"], health: CachedHealth | null): FeedEvent[] {
  const events: FeedEvent[] = [];
  for (const entry of live_releases(l)) {
    const event = release_event(app, entry);
    if (event) events.push(event);
  }
  const crash = crash_event(app, health);
  if (crash) events.push(crash);
  if (app.project?.added) events.push(new WordedLater(app, app.project.added, "neutral", "releases", word_added));
  return events;
}

/** Newer first; of one time, the one made first. */
const feed_order = (a: FeedEvent, b: FeedEvent) => b.time - a.time;

/**
 * What changed among some apps, newest first, events of one time in the order of the apps and then
 * in each app's own order. The panel shows the newest few of thousands: those are picked without
 * sorting the rest, and the whole feed is sorted only when it is opened.
 */
export class PortfolioFeed {
  private sorted: readonly FeedEvent[] | null = null;
  // The panel draws again on every change of the data; the feed it shows changes with the rows.
  private head: { limit: number; events: FeedEvent[] } | null = null;
  readonly count: number;

  constructor(private readonly by_app: ReadonlyMap<string, readonly FeedEvent[]>) {
    let count = 0;
    for (const events of by_app.values()) count += events.length;
    this.count = count;
  }

  /** The newest `limit` events, in feed order. */
  newest(limit: number): readonly FeedEvent[] {
    if (this.head?.limit !== limit) this.head = { limit, events: this.sorted ? this.sorted.slice(0, limit) : this.pick_newest(limit) };
    return this.head.events;
  }

  private pick_newest(limit: number): FeedEvent[] {
    const best: FeedEvent[] = [];
    for (const events of this.by_app.values()) {
      for (const event of events) {
        // An event of the same time as the last kept one came after it, so it stays out too.
        const last = best.length === limit ? best[limit - 1] : undefined;
        if (last && !(event.time > last.time)) continue;
        let at = best.length;
        while (at > 0 && (best[at - 1] as FeedEvent).time < event.time) at--;
        best.splice(at, 0, event);
        if (best.length > limit) best.pop();
      }
    }
    return best;
  }

  /** Every event, in feed order. */
  all(): readonly FeedEvent[] {
    this.sorted ??= [...this.by_app.values()].flat().sort(feed_order);
    return this.sorted;
  }

  /**
   * The feed of the shown apps, as `portfolio_feed` would make it of them: taken from this one (made
   * once per change of the data, not per keystroke).
   */
  of(shown: readonly PortfolioRow[]): PortfolioFeed {
    const by_app = new Map<string, readonly FeedEvent[]>();
    for (const { app } of shown) {
      const events = this.by_app.get(app.key);
      if (events) by_app.set(app.key, events);
    }
    return new PortfolioFeed(by_app);
  }
}

export function portfolio_feed(rows: readonly PortfolioRow[], healthOf: (app: AppRecord) => CachedHealth | null): PortfolioFeed {
  const by_app = new Map<string, readonly FeedEvent[]>();
  for (const { app, l } of rows) {
    const events = app_events(app, l, healthOf(app));
    if (events.length > 0) by_app.set(app.key, events);
  }
  return new PortfolioFeed(by_app);
}
