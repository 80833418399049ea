// What the portfolio screen shows, each part built again only when what it shows changes, not on
// every change of the data provider (icons, store lists, the mute); the rows of unchanged apps
// keep their identity even then.
import { useMemo, useState } from "preact/hooks";
import type { DataValue } from "../../data/data_provider";
import type { CachedHealthView } from "../../data/use_cached_health";
import { SEARCH_PAUSE_MS, useSettledValue } from "../../ui/use_settled_value";
import { blocked_reads } from "./blocked_reads";
import { fix_first } from "./fix_first";
import { moving_headline, portfolio_counters } from "./portfolio_counters";
import { portfolio_feed } from "./portfolio_feed";
import type { PortfolioPrefs } from "./portfolio_prefs";
import type { PortfolioGroup, PortfolioRow } from "./portfolio_row";
import { build_portfolio_rows, group_by_studio, kept_portfolio_rows, search_portfolio_rows, sorted_portfolio_rows } from "./portfolio_rows";

/** Every app's row, in the chosen order, and those the search box leaves. */
export function usePortfolioRows(data: DataValue, prefs: PortfolioPrefs, search: string, health: CachedHealthView) {
  const [kept_rows] = useState(kept_portfolio_rows);
  const rows = useMemo(
    () => build_portfolio_rows(data.apps, { statusFor: data.statusFor, liveFor: data.liveFor, healthOf: health.healthOf }, kept_rows),
    [data.apps, data.portfolio, data.live, health.healthOf],
  );
  const sorted = useMemo(
    () => sorted_portfolio_rows(rows, { studio: prefs.studio, sort: prefs.sort }, data.studios),
    [rows, prefs.studio, prefs.sort, data.studios],
  );
  // An emptied box shows every app at once.
  const applied_search = useSettledValue(search, SEARCH_PAUSE_MS, (text) => text === "");
  const filtered = useMemo(() => search_portfolio_rows(sorted, applied_search), [sorted, applied_search]);
  return { rows, sorted, filtered };
}

/** The feed, the counters, what to fix first and the headline over the rows. */
export function usePortfolioPanels(data: DataValue, health: CachedHealthView, rows: readonly PortfolioRow[], sorted: readonly PortfolioRow[], filtered: readonly PortfolioRow[]) {
  // Kept across renders: a keystroke in the search box changes only `filtered`, and the feed of the
  // apps it leaves is the whole feed's events of those apps, already in the same order.
  const blocked = useMemo(() => blocked_reads(rows, health.healthOf), [rows, health.healthOf]);
  const whole_feed = useMemo(() => portfolio_feed(sorted, health.healthOf), [sorted, health.healthOf]);
  // Without a search the shown apps are the very rows the whole feed was made from.
  const feed = useMemo(() => (filtered === sorted ? whole_feed : whole_feed.of(filtered)), [whole_feed, sorted, filtered]);
  const all_hidden = filtered.length === 0 && sorted.length > 0;
  const counters = useMemo(() => portfolio_counters(filtered, data.portfolioBusy === "live", all_hidden), [filtered, data.portfolioBusy, all_hidden]);
  const fix_items = useMemo(() => fix_first(filtered), [filtered]);
  const headline = useMemo(() => moving_headline(rows), [rows]);
  return { blocked, feed, counters, fix_items, headline, all_hidden };
}

/** The rows in studio groups when the user groups them and the workspace has studios. */
export function usePortfolioGroups(data: DataValue, prefs: PortfolioPrefs, filtered: readonly PortfolioRow[]) {
  const grouped = prefs.group && data.studios.length > 0;
  const groups = useMemo<PortfolioGroup[]>(
    () => (grouped ? group_by_studio(filtered, data.studios) : [{ studio: null, rows: filtered }]),
    [grouped, filtered, data.studios],
  );
  return { grouped, groups };
}
