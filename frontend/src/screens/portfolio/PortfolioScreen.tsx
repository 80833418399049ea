// The first screen: every app of the workspace with its state on both stores, what changed, what
// to fix first, and the workspace in short. It shows what the data provider holds plus each app's
// saved health, and reads the stores only when asked.
import { useLayoutEffect, useMemo, useState } from "preact/hooks";
import { useDataValue, type DataValue } from "../../data/data_provider";
import { useCachedHealth, type CachedHealthView } from "../../data/use_cached_health";
import { portfolio_export } from "../../exports/export_items";
import { register_exports } from "../../exports/register_exports";
import type { Studio } from "../../host/host_records";
import { ignored_account_ids } from "../../lib/ignore_rules";
import { page_clock } from "../../lib/page_clock";
import { useStoresRead } from "../../shell/use_stores_read";
import { page_text } from "../../texts/page_text";
import { EmptyLine } from "../../ui/EmptyState";
import { PageHeader } from "../../ui/PageHeader";
import { ImportAppsButton } from "../../ui/ReadButtons";
import type { BlockedReads } from "./blocked_reads";
import { mark_apps_drawn } from "./apps_drawn_mark";
import { EmptyWorkspace } from "./EmptyWorkspace";
import { FeedPanel } from "./FeedPanel";
import { FixFirstPanel } from "./FixFirstPanel";
import { IgnoredStrip } from "./IgnoredStrip";
import { PortfolioBanners } from "./PortfolioBanners";
import { PortfolioCards } from "./PortfolioCards";
import { greeting, workspace_line } from "./portfolio_counters";
import { PortfolioCounters } from "./PortfolioCounters";
import type { PortfolioRow } from "./portfolio_row";
import { effective_studio_filter, studio_counts, studio_of } from "./portfolio_rows";
import { PortfolioTable } from "./PortfolioTable";
import { PortfolioToolbar } from "./PortfolioToolbar";
import { usePortfolioGroups, usePortfolioPanels, usePortfolioRows } from "./use_portfolio_view";
import { usePortfolioPrefs } from "./use_portfolio_prefs";
import { WorkspacePanel } from "./WorkspacePanel";

function export_rows(rows: readonly PortfolioRow[], studios: readonly Studio[]) {
  return rows.map(({ app, e, l }) => {
    const studio = studio_of(app, studios);
    return { name: app.name, studio: studios.find(({ id }) => id === studio)?.name ?? null, entry: l ?? e };
  });
}

export function PortfolioScreen() {
  const data = useDataValue();
  const [prefs, change] = usePortfolioPrefs();
  const [search, set_search] = useState("");
  const shown_apps = useMemo(() => data.apps.filter((app) => !app.ignored), [data.apps]);
  const ignored_apps = useMemo(() => data.apps.filter((app) => app.ignored), [data.apps]);
  const health = useCachedHealth(shown_apps);
  const now = page_clock.now();
  const { rows, sorted, filtered } = usePortfolioRows(data, prefs, search, health);
  const panels = usePortfolioPanels(data, health, rows, sorted, filtered);
  const counts = useMemo(() => studio_counts(data.apps, data.studios), [data.apps, data.studios]);
  const exported = useMemo(() => export_rows(filtered, data.studios), [filtered, data.studios]);
  register_exports("portfolio", [portfolio_export(exported, rows.length, now)]);
  const { grouped, groups } = usePortfolioGroups(data, prefs, filtered);
  // The layout's first lines are in the document by now, before the frame that shows them.
  useLayoutEffect(() => {
    if (filtered.length > 0) mark_apps_drawn();
  });

  if (data.ready && rows.length === 0) return <EmptyWorkspace />;

  const Layout = prefs.layout === "table" ? PortfolioTable : PortfolioCards;
  return (
    <div class="pf-screen">
      <PortfolioHead data={data} rows={rows} headline={panels.headline} blocked={panels.blocked} health={health} now={now} />
      <PortfolioCounters counters={panels.counters} />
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
        <FeedPanel feed={panels.feed} now={now} allHidden={panels.all_hidden} />
        <FixFirstPanel items={panels.fix_items} />
        <WorkspacePanel />
      </div>
    </div>
  );
}

interface PortfolioHeadProps {
  data: DataValue;
  rows: readonly PortfolioRow[];
  headline: string;
  blocked: BlockedReads;
  health: CachedHealthView;
  now: number;
}

/** The greeting and headline, and the banners of reads that are blocked or not made yet. */
function PortfolioHead({ data, rows, headline, blocked, health, now }: PortfolioHeadProps) {
  const has_live_rows = rows.some((row) => row.l !== undefined);
  const ignored_accounts = ignored_account_ids(data.overrides.ignored);
  const stores_read = useStoresRead();
  const unimported = data.accounts.filter((account) => !ignored_accounts.has(account.id) && !data.storeApps[account.id]).length;
  return (
    <>
      <PageHeader
        eyebrow={greeting(new Date(now).getHours())}
        title={headline}
        subtitle={workspace_line(rows, data.studios.length, stores_read)}
        actions={unimported === 0 ? <ImportAppsButton /> : undefined}
      />
      <PortfolioBanners
        blocked={blocked}
        afterRetry={health.reload}
        unimported={unimported}
        hasLiveRows={has_live_rows}
      />
    </>
  );
}
