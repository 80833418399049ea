// How long a saved answer of a tool method is good enough to show without reading it again.

const MINUTE_MS = 60_000;

const FRESH_MINUTES: ReadonlyMap<string, number> = new Map([
  ...["portfolio.status", "apple.status", "play.status", "apple.testflight_status"].map((m) => [m, 5] as const),
  ["reviews.list", 15],
  ...["catalog.diff", "prices.current", "project.listings", "project.editable", "listing.live", "apple.ppo_status", "validate", "scan"].map(
    (m) => [m, 30] as const,
  ),
  ...["art.live", "health", "health.issue", "analytics.compare", "aso.audit"].map((m) => [m, 360] as const),
]);

const DEFAULT_FRESH_MINUTES = 30;

export function max_age_ms(method: string): number {
  return (FRESH_MINUTES.get(method) ?? DEFAULT_FRESH_MINUTES) * MINUTE_MS;
}

/** A saved answer without a readable time counts as stale: nothing says it is recent. */
export function is_stale(at: string | null | undefined, method: string, now: number): boolean {
  if (!at) return true;
  const read_at = Date.parse(at);
  if (Number.isNaN(read_at)) return true;
  return now - read_at >= max_age_ms(method);
}
