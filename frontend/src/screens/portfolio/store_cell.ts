// What the table shows of one app on one store: where its release stands, or why nothing can be said.
import type { StoreSide } from "../../lib/portfolio_app";
import { now_and_next, phase_text, type ReleaseEntry } from "../../lib/release_model";
import { release_progress, type ReleaseProgress } from "../../lib/release_progress";
import { store_error_page_text } from "../../lib/store_errors";
import { page_text } from "../../texts/page_text";
import { live_releases } from "../../lib/live_releases";
import type { PortfolioRow } from "./portfolio_row";
import { has_store_side, shown_name, stores_known } from "./row_identity";

export type StoreCell =
  /** Waiting for the app's first portfolio entry. */
  | { kind: "loading" }
  | { kind: "note"; note: "absent" | "unknown" | "none"; text: string }
  /** The store's read failed; `title` explains the error. */
  | { kind: "unreadable"; text: string; title: string }
  | { kind: "release"; release: ReleaseEntry; progress: ReleaseProgress; then: string | null };

type CellRow = Pick<PortfolioRow, "app" | "e" | "l">;

/** Store-only apps and missing folders never get an entry of their own from the folder check. */
function waits_for_entry({ app, e }: CellRow): boolean {
  return e === undefined && app.project !== null && !app.project.missing;
}

const trimmed = (version: string | null | undefined) => version?.trim() ?? "";

export function store_cell(row: CellRow, store: StoreSide): StoreCell {
  if (waits_for_entry(row)) return { kind: "loading" };
  if (!stores_known(row)) return { kind: "note", note: "unknown", text: page_text("portfolio.healthNotRead") };
  if (!has_store_side(row, store)) return { kind: "note", note: "absent", text: page_text("app.notOnStore") };
  const live = row.l;
  if (!live) return { kind: "note", note: "unknown", text: page_text("common.unknown") };
  const error = live.storeErrors?.[store];
  if (error) {
    const title = store_error_page_text(error, { app: shown_name(row) });
    return { kind: "unreadable", text: page_text("portfolio.unreadable"), title };
  }
  const { now, next } = now_and_next(live_releases(live), store);
  const shown = now ?? next;
  if (!shown) return { kind: "note", note: "none", text: page_text("portfolio.noVersion") };
  const then = now && next ? page_text("portfolio.thenNext", { version: trimmed(next.version), phase: phase_text(next.phase) }) : null;
  return { kind: "release", release: shown, progress: release_progress(store, shown), then };
}
