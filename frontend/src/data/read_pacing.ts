// How far apart the reads of one store account start, and how long a throttled read waits.

/** The App Store's request allowance is counted per hour. */
export const QUOTA_WINDOW_MS = 3_600_000;

/** The last App Store quota report of one account, with the time it was kept. */
export interface QuotaRecord {
  limit: number;
  remaining: number;
  at: number;
}

export interface PacingOptions {
  spacingMs: number;
  reserve: number;
  slowBelow: number;
  pauseMs: number;
}

export interface BackoffOptions {
  backoffBaseMs: number;
  backoffMaxMs: number;
}

/** A report says something about the current quota hour only while it is younger than an hour. */
export function is_current(record: QuotaRecord, now: number): boolean {
  return now - record.at < QUOTA_WINDOW_MS;
}

/** Least time from one start of an account's read to the next, given its last quota report. */
export function gap(record: QuotaRecord | undefined, now: number, pacing: PacingOptions): number {
  if (record === undefined || !is_current(record, now)) return pacing.spacingMs;
  if (record.remaining <= pacing.reserve) return pacing.pauseMs;
  if (record.remaining < record.limit * pacing.slowBelow) {
    // Spread the requests left above the reserve over an hour.
    const spread = Math.ceil(QUOTA_WINDOW_MS / Math.max(1, record.remaining - pacing.reserve));
    return Math.max(pacing.spacingMs, spread);
  }
  return pacing.spacingMs;
}

/**
 * The record to keep after a new report. Reads of one account overlap and finish in any order, so
 * within the hour the report with fewer requests left is the later truth.
 */
export function kept_quota(
  existing: QuotaRecord | undefined,
  reported: { limit: number; remaining: number },
  now: number,
): QuotaRecord {
  if (existing !== undefined && is_current(existing, now) && existing.remaining < reported.remaining) return existing;
  return { limit: reported.limit, remaining: reported.remaining, at: now };
}

/**
 * Wait before the next run of a read the store throttled after `attempts` runs: the delay doubles
 * from the base up to the cap, and the wait is a random point in its upper half so that reads
 * throttled together do not come back together.
 */
export function retry_wait(attempts: number, random: number, backoff: BackoffOptions): number {
  const delay = Math.min(backoff.backoffMaxMs, backoff.backoffBaseMs * 2 ** (attempts - 1));
  return Math.round(delay / 2 + (random * delay) / 2);
}
