// The first screen: every app of the workspace with its state on both stores, what changed, what
// to fix first, and the workspace in short. It shows what the data provider holds plus each app's
// saved health, and reads the stores only when asked.
import { useMemo, useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { portfolio_export } from "../../exports/export_items";
import { register_exports } from "../../exports/register_exports";
import type { Studio } from "../../host/host_records";
import { ignored_account_ids } from "../../lib/ignore_rules";
import { page_clock } from "../../lib/page_clock";
import { page_text } from "../../texts/page_text";
import { EmptyLine } from "../../ui/EmptyState";
import { PageHeader } from "../../ui/PageHeader";
import { ImportAppsButton } from "../../ui/ReadButtons";
import { useSettledValue } from "../../ui/use_settled_value";
import { blocked_reads } from "./blocked_reads";
import { EmptyWorkspace } from "./EmptyWorkspace";
import { FeedPanel } from "./FeedPanel";
import { fix_first } from "./fix_first";
import { FixFirstPanel } from "./FixFirstPanel";
import { IgnoredStrip } from "./IgnoredStrip";
import { PortfolioBanners } from "./PortfolioBanners";
import { PortfolioCards } from "./PortfolioCards";
import { greeting, moving_headline, portfolio_counters, workspace_line } from "./portfolio_counters";
import { PortfolioCounters } from "./PortfolioCounters";
import { feed_of, portfolio_feed } from "./portfolio_feed";
import type { PortfolioGroup, PortfolioRow } from "./portfolio_row";
import { build_portfolio_rows, effective_studio_filter, kept_portfolio_rows, group_by_studio, search_portfolio_rows, sorted_portfolio_rows, studio_counts, studio_of } from "./portfolio_rows";
import { PortfolioTable } from "./PortfolioTable";
import { PortfolioToolbar } from "./PortfolioToolbar";
import { WorkspacePanel } from "./WorkspacePanel";
import { useCachedHealth } from "../../data/use_cached_health";
import { usePortfolioPrefs } from "./use_portfolio_prefs";

function export_rows(rows: readonly PortfolioRow[], studios: readonly Studio[]) {
  return rows.map(({ app, e, l }) => {
    const studio = studio_of(app, studios);
    return { name: app.name, studio: studios.find(({ id }) => id === studio)?.name ?? null, entry: l ?? e };
  });
}

// Long enough to span the gap between two letters typed in a row.
const SEARCH_PAUSE_MS = 120;

export function PortfolioScreen() {
  const data = useDataValue();
  const [prefs, change] = usePortfolioPrefs();
  const [search, set_search] = useState("");
  const shown_apps = useMemo(() => data.apps.filter((app) => !app.ignored), [data.apps]);
  const ignored_apps = useMemo(() => data.apps.filter((app) => app.ignored), [data.apps]);
  const health = useCachedHealth(shown_apps);
  const now = page_clock.now();

  // Built again only when what they show changes, not on every change of the data provider
  // (reading progress, toasts, icons); the rows of unchanged apps keep their identity even then.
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
  // Kept across renders: a keystroke in the search box changes only `filtered`, and the feed of the
  // apps it leaves is the whole feed's events of those apps, already in the same order.
  const blocked = useMemo(() => blocked_reads(rows, health.healthOf), [rows, health.healthOf]);
  const counts = useMemo(() => studio_counts(data.apps, data.studios), [data.apps, data.studios]);
  const whole_feed = useMemo(() => portfolio_feed(sorted, health.healthOf), [sorted, health.healthOf]);
  const feed = useMemo(() => feed_of(whole_feed, filtered), [whole_feed, filtered]);
  const counters = useMemo(() => portfolio_counters(filtered, data.portfolioBusy === "live"), [filtered, data.portfolioBusy]);
  const fix_items = useMemo(() => fix_first(filtered), [filtered]);
  const headline = useMemo(() => moving_headline(rows), [rows]);
  const exported = useMemo(() => export_rows(filtered, data.studios), [filtered, data.studios]);
  register_exports("portfolio", [portfolio_export(exported, now)]);
  const grouped = prefs.group && data.studios.length > 0;
  const groups = useMemo<PortfolioGroup[]>(
    () => (grouped ? group_by_studio(filtered, data.studios) : [{ studio: null, rows: filtered }]),
    [grouped, filtered, data.studios],
  );

  if (data.ready && rows.length === 0) return <EmptyWorkspace />;

  const has_live_rows = rows.some((row) => row.l !== undefined);
  const ignored_accounts = ignored_account_ids(data.overrides.ignored);
  const unimported = data.accounts.filter((account) => !ignored_accounts.has(account.id) && !data.storeApps[account.id]).length;
  const Layout = prefs.layout === "table" ? PortfolioTable : PortfolioCards;

  return (
    <div class="pf-screen">
      <PageHeader
        eyebrow={greeting(new Date(now).getHours())}
        title={headline}
        subtitle={workspace_line(rows, data.studios.length, data.live?.at ?? null, now)}
        actions={unimported === 0 ? <ImportAppsButton /> : undefined}
      />
      <PortfolioBanners
        blocked={blocked}
        afterRetry={health.reload}
        unimported={unimported}
        hasLiveRows={has_live_rows}
      />
      <PortfolioCounters counters={counters} />
      <PortfolioToolbar
        prefs={prefs}
        studio={effective_studio_filter(prefs.studio, data.studios)}
        change={change}
        search={search}
        setSearch={set_search}
        studios={data.studios}
        counts={counts}
      />
      <IgnoredStrip apps={ignored_apps} />
      {filtered.length === 0 ? (
        <EmptyLine icon="search" text={<><strong>{page_text("portfolio.noMatch")}</strong> {page_text("portfolio.noMatchText")}</>} />
      ) : (
        <Layout groups={groups} grouped={grouped} healthOf={health.healthOf} />
      )}
      <div class="pf-panels">
        <FeedPanel events={feed} now={now} />
        <FixFirstPanel items={fix_items} />
        <WorkspacePanel now={now} />
      </div>
    </div>
  );
}
