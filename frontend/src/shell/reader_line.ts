// What the side bar's read line says about the page's reading: how far a burst of reads has come,
// which reads failed and were not read well since, whether a store slowed us down, and how much of
// the App Store's hourly budget is left.
import type { ReaderState } from "../data/data_state";
import { key_parts } from "../data/read_key";
import { format_number } from "../lib/format";
import { page_text } from "../texts/page_text";

export interface TitledText {
  text: string;
  title: string;
}

export interface ReaderLineView {
  /** Progress, "Everything read" or "Auto-read is off"; null when none of them applies. */
  text: string | null;
  /** The reads that failed and have not succeeded since, each named in the title; also while reading. */
  failed: TitledText | null;
  /** Whole percent of the burst, only while reading. */
  percent: number | null;
  backoff: TitledText | null;
  quota: TitledText | null;
}

export interface ReaderContext {
  ready: boolean;
  hasApps: boolean;
  /** Some app on a store has not been read yet: nothing may claim that everything was. */
  hasUnread: boolean;
  /** The app's name of a read's target, else the target. */
  nameOf: (target: string) => string;
}

/** "Star Run · apple.status" per failed read key. */
function failed_reads(keys: readonly string[], name_of: (target: string) => string): TitledText | null {
  if (keys.length === 0) return null;
  const lines = keys.map((key) => {
    const { target, method } = key_parts(key);
    return `${name_of(target)} · ${method}`;
  });
  return { text: page_text("reader.failed", { count: keys.length }), title: [page_text("reader.failedTitle"), ...lines].join("\n") };
}

function progress_percent(done: number, total: number): number {
  return Math.min(100, Math.round((done / Math.max(1, total)) * 100));
}

/** The account whose quota report shows the fewest calls left. */
function tightest_quota(reader: ReaderState): TitledText | null {
  const records = Object.values(reader.quota);
  if (records.length === 0) return null;
  const tightest = records.reduce((low, record) => (record.remaining < low.remaining ? record : low));
  const values = { left: format_number(tightest.remaining), limit: format_number(tightest.limit) };
  return { text: page_text("reader.appleQuotaShort", values), title: page_text("reader.appleQuota", values) };
}

/** Reads run or wait: what tells when the stores were read holds it back until they are over. */
export function is_reading(reader: Pick<ReaderState, "queued" | "running" | "total">): boolean {
  return reader.queued + reader.running > 0 && reader.total > 0;
}

/** The read line, or null when it has nothing to say. */
export function reader_line(reader: ReaderState, context: ReaderContext): ReaderLineView | null {
  const reading = is_reading(reader);
  const failed = failed_reads(reader.failedKeys, context.nameOf);
  let text: string | null = null;
  if (reading) text = page_text("reader.progress", { done: format_number(reader.done), total: format_number(reader.total) });
  else if (!reader.autoRead) text = page_text("reader.off");
  else if (context.ready && context.hasApps && !context.hasUnread && failed === null) text = page_text("reader.upToDate");

  const backoff =
    Object.keys(reader.paused).length > 0 ? { text: page_text("reader.backoffShort"), title: page_text("reader.backoff") } : null;
  const quota = tightest_quota(reader);
  if (text === null && failed === null && backoff === null && quota === null) return null;
  return { text, failed, percent: reading ? progress_percent(reader.done, reader.total) : null, backoff, quota };
}
