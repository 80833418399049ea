// The releases the portfolio counts for an app: every release of its live entry when the tool
// listed them, else the versions on sale and coming next.
import type { PortfolioApp } from "../../lib/portfolio_app";
import type { ReleaseEntry } from "../../lib/release_model";

export function live_releases(live: PortfolioApp | undefined): readonly ReleaseEntry[] {
  const release = live?.release;
  if (!release) return [];
  if (release.all && release.all.length > 0) return release.all;
  const trains = [release.current, release.next];
  return trains.flatMap((train) => [train?.ios, train?.android]).filter((entry): entry is ReleaseEntry => Boolean(entry));
}
