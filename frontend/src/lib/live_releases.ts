// The releases the stores reported for an app in the last live read.
import type { PortfolioApp } from "./portfolio_app";
import type { ReleaseEntry } from "./release_model";

/** The entry's full list; an older tool gives only the trains on sale and coming next. */
export function live_releases(live: PortfolioApp | undefined): readonly ReleaseEntry[] {
  const release = live?.release;
  if (!release) return [];
  if (release.all) return release.all;
  const trains = [release.current, release.next];
  return trains.flatMap((train) => [train?.ios, train?.android]).filter((entry): entry is ReleaseEntry => Boolean(entry));
}
