// A live read in which one store failed would otherwise show that store's releases as gone. Its
// releases from the earlier read are carried over instead, marked with the time they are from.
import type { PortfolioApp, StoreSide } from "./portfolio_app";
import { current_and_next, type ReleaseEntry } from "./release_model";

const SIDES: readonly StoreSide[] = ["ios", "android"];

export function merge_stale_stores<T extends PortfolioApp>(
  earlier: PortfolioApp | null | undefined,
  next: T,
  earlier_at: string,
): T {
  const earlier_releases = earlier?.release?.all ?? [];
  if (next.release?.source !== "live" || earlier_releases.length === 0) return next;
  const merged: ReleaseEntry[] = [...(next.release.all ?? [])];
  const stale: StoreSide[] = [];
  for (const side of SIDES) {
    const failed = Boolean(next.storeErrors?.[side]);
    if (!failed || merged.some((entry) => entry.store === side)) continue;
    merged.push(...earlier_releases.filter((entry) => entry.store === side));
    stale.push(side);
  }
  if (stale.length === 0) return next;
  const staleStores = { ...next.staleStores };
  // A store that keeps failing stays stale since its last good read, not since the last attempt.
  for (const side of stale) staleStores[side] = earlier?.staleStores?.[side] || earlier_at;
  const { current, next: coming } = current_and_next(
    merged.filter((entry) => entry.store === "ios"),
    merged.filter((entry) => entry.store === "android"),
  );
  return { ...next, release: { source: "live", current, next: coming, all: merged }, staleStores };
}
