// The crash rate an app's card and table row show: Google Play's last two weeks against the
// threshold above which Play lowers an app's visibility, or why there is nothing to show.
import { format_ago } from "../../lib/format";
import { health_series, PLAY_THRESHOLDS, type HealthTone } from "../../lib/store_data/health";
import { is_error_part } from "../../lib/store_data/read_part";
import { store_error_page_text } from "../../lib/store_errors";
import { format_percent } from "../../texts/format_percent";
import { page_text } from "../../texts/page_text";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioRow } from "./portfolio_row";
import { has_store_side, shown_name, stores_known } from "./row_identity";

export const SHOWN_DAYS = 14;

export type CrashLine =
  | { kind: "series"; values: number[]; threshold: number; tone: HealthTone; rate: string; title: string }
  | { kind: "note"; note: "iosOnly" | "notRead"; text: string }
  /** Play's health read failed; `title` explains the error. */
  | { kind: "unreadable"; text: string; title: string };

const ios_only = (): CrashLine => ({ kind: "note", note: "iosOnly", text: page_text("portfolio.healthNoPlay") });

export function crash_line(
  row: Pick<PortfolioRow, "app" | "e">,
  health: CachedHealth | null,
  now: number = Date.now(),
): CrashLine {
  // Nothing read says which stores the app is on: its Play side is not absent, only unknown.
  if (!stores_known(row)) return { kind: "note", note: "notRead", text: page_text("portfolio.healthNotRead") };
  // An app without a Play side has no crash rate to wait for, read or not.
  if (!has_store_side(row, "android")) return ios_only();
  if (!health) return { kind: "note", note: "notRead", text: page_text("portfolio.healthNotRead") };
  const play = health.h.play;
  if (is_error_part(play)) {
    return { kind: "unreadable", text: page_text("portfolio.unreadable"), title: store_error_page_text(play.error, { app: shown_name(row) }) };
  }
  if (!play) return ios_only();
  const series = health_series(play.crash, "userPerceivedCrashRate", PLAY_THRESHOLDS.crashRate);
  return {
    kind: "series",
    values: series.values.slice(-SHOWN_DAYS),
    threshold: series.threshold,
    tone: series.tone,
    rate: format_percent(series.current, 2),
    title: page_text("portfolio.healthTitle", { when: format_ago(health.at, now) }),
  };
}
