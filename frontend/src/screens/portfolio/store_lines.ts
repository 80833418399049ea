// The card of an app whose folder has no screenshots says, per store, what is on sale there.
import { MISSING } from "../../lib/format";
import type { StoreSide } from "../../lib/portfolio_app";
import { now_and_next, type ReleaseEntry } from "../../lib/release_model";
import { page_text } from "../../texts/page_text";
import { store_name } from "../../ui/store_name";
import { live_releases } from "../../lib/live_releases";
import type { PortfolioRow } from "./portfolio_row";
import { has_store_side } from "./row_identity";

export interface StoreLine {
  store: StoreSide;
  name: string;
  /** The version on sale, or "–". */
  version: string;
  now: ReleaseEntry | null;
}

const STORES: readonly StoreSide[] = ["ios", "android"];

export function store_lines(row: Pick<PortfolioRow, "app" | "e" | "l">): StoreLine[] {
  const releases = live_releases(row.l);
  return STORES.filter((store) => has_store_side(row, store)).map((store) => {
    const { now } = now_and_next(releases, store);
    return { store, name: store_name(store), version: now?.version?.trim() || MISSING, now };
  });
}

/** Why the card shows these lines and not screenshots. */
export function no_screenshots_note({ app }: Pick<PortfolioRow, "app">): string {
  return page_text(app.project ? "pf.noShots" : "pf.noShotsStore");
}
