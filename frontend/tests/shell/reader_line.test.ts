import { describe, expect, it } from "vitest";
import type { ReaderState } from "../../src/data/data_state";
import { read_key as key } from "../../src/data/read_key";
import { reader_line, type ReaderContext } from "../../src/shell/reader_line";
import { toast_progress } from "../../src/shell/toast_progress";

const NAMES: Readonly<Record<string, string>> = { "p-star": "Star Run", "p-tide": "Tide Notes" };
const nameOf = (target: string) => NAMES[target] ?? target;
const IDLE: ReaderState = { queued: 0, running: 0, done: 0, total: 0, failed: 0, failedKeys: [], quota: {}, paused: {}, autoRead: true };
const READY: ReaderContext = { ready: true, hasApps: true, hasUnread: false, nameOf };
const quota = (remaining: number, limit = 3600) => ({ limit, remaining, at: 0 });

describe("reader_line", () => {
  it.each<[string, Partial<ReaderState>, ReaderContext, ReturnType<typeof reader_line>]>([
    ["counts a burst of reads with its whole percent", { queued: 4, running: 2, done: 5, total: 11 }, READY,
      { failed: null, text: "Reading 5 of 11", percent: 45, backoff: null, quota: null }],
    ["shows a burst's progress also with auto-read off", { running: 1, total: 1, autoRead: false }, READY,
      { failed: null, text: "Reading 0 of 1", percent: 0, backoff: null, quota: null }],
    ["says everything is read once idle", {}, READY, { failed: null, text: "Everything read", percent: null, backoff: null, quota: null }],
    ["says auto-read is off before the data is ready", { autoRead: false }, { ready: false, hasApps: false, hasUnread: false, nameOf },
      { failed: null, text: "Auto-read is off", percent: null, backoff: null, quota: null }],
    ["writes big counts in the page's number format", { queued: 1, done: 1200, total: 1201 }, READY,
      { failed: null, text: "Reading 1,200 of 1,201", percent: 100, backoff: null, quota: null }],
    ["shows a pause without a text", { paused: { "apple:a1": 5 } }, { ready: true, hasApps: false, hasUnread: false, nameOf },
      { failed: null, text: null, percent: null, backoff: { text: "Slowed down by the store", title: "The store asked to slow down: waiting" }, quota: null }],
    ["names the reads that failed, and claims no longer that everything was read",
      { failedKeys: [key("p-star", "apple.status"), key("ios:1", "reviews.list", { days: 30 })] }, READY,
      { failed: { text: "2 reads failed", title: "Reads that failed:\nStar Run · apple.status\nios:1 · reviews.list" },
        text: null, percent: null, backoff: null, quota: null }],
    ["says a failed read also with auto-read off", { failedKeys: [key("p-tide", "play.status")], autoRead: false }, READY,
      { failed: { text: "1 read failed", title: "Reads that failed:\nTide Notes · play.status" },
        text: "Auto-read is off", percent: null, backoff: null, quota: null }],
    ["keeps naming a failed read while other reads run", { failedKeys: [key("p-star", "apple.status")], running: 1, total: 1 }, READY,
      { failed: { text: "1 read failed", title: "Reads that failed:\nStar Run · apple.status" },
        text: "Reading 0 of 1", percent: 0, backoff: null, quota: null }],
    ["shows the account with the fewest calls left", { quota: { "apple:a1": quota(3000), "apple:a2": quota(1500, 1800), "apple:a3": quota(2500) } }, READY,
      { failed: null, text: "Everything read", percent: null, backoff: null,
        quota: { text: "App Store 1,500 / 1,800 per hour", title: "App Store limit 1,500/1,800 left this hour" } }],
  ])("%s", (_case, state, context, expected) => {
    expect(reader_line({ ...IDLE, ...state }, context)).toEqual(expected);
  });

  it.each<[string, Partial<ReaderState>, ReaderContext]>([
    ["before the data is ready", {}, { ready: false, hasApps: true, hasUnread: false, nameOf }],
    ["without apps", {}, { ready: true, hasApps: false, hasUnread: false, nameOf }],
    // A finished burst whose counters were not reset yet is not reading.
    ["with counters of a burst but nothing queued or running", { done: 3, total: 3 }, { ready: false, hasApps: true, hasUnread: false, nameOf }],
    // Before the first reads begin, and after an import brought apps no read has covered yet.
    ["while an app on a store is not read yet", {}, { ready: true, hasApps: true, hasUnread: true, nameOf }],
  ])("says nothing %s with auto-read on", (_case, state, context) => {
    expect(reader_line({ ...IDLE, ...state }, context)).toBeNull();
  });
});

describe("toast_progress", () => {
  it.each<[string, { done: number; total: number } | null | undefined, ReturnType<typeof toast_progress>]>([
    ["nothing said yet", null, null],
    ["counts of items", { done: 3, total: 12 }, { percent: 25, done: "3", total: "12" }],
    ["counts at the size threshold stay counts", { done: 5000, total: 10_000 }, { percent: 50, done: "5,000", total: "10,000" }],
    ["bytes above it", { done: 2_500_000, total: 20_000_000 }, { percent: 13, done: "2.5 MB", total: "20 MB" }],
    ["more done than the total caps at 100 %", { done: 14, total: 12 }, { percent: 100, done: "14", total: "12" }],
    ["a zero total divides by one", { done: 0, total: 0 }, { percent: 0, done: "0", total: "0" }],
  ])("%s", (_case, progress, expected) => {
    expect(toast_progress(progress)).toEqual(expected);
  });
});
