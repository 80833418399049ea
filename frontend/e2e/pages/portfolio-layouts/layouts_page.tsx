// A page built only for the page tests: the data provider's apps as the portfolio's rows, in the
// layout "?layout=cards" or "?layout=table", grouped by studio with "?group=1", in the theme
// "?theme=light" or "?theme=dark"; the route the layouts went to is written in #route.
import { render } from "preact";
import { useEffect, useMemo, useState } from "preact/hooks";
import "../../../src/styles/style.css";
import "./layouts.css";
import { DataProvider, useDataValue, type DataValue } from "../../../src/data/data_provider";
import { hostApi } from "../../../src/host/host_api";
import type { AppRecord } from "../../../src/lib/app_record";
import { attention_items, type HealthData } from "../../../src/lib/attention";
import { ContextMenuHost } from "../../../src/menus/ContextMenuHost";
import { PortfolioCards } from "../../../src/screens/portfolio/PortfolioCards";
import type { CachedHealth } from "../../../src/data/saved_health";
import type { PortfolioGroup, PortfolioRow } from "../../../src/screens/portfolio/portfolio_row";
import { PortfolioTable } from "../../../src/screens/portfolio/PortfolioTable";
import { NavCtx, type Nav } from "../../../src/shell/nav_context";
import { PORTFOLIO_ROUTE, type ScreenRoute } from "../../../src/shell/route";

const query = new URLSearchParams(location.search);
const theme = query.get("theme");
if (theme === "light" || theme === "dark") document.documentElement.setAttribute("data-theme", theme);
const Layout = query.get("layout") === "table" ? PortfolioTable : PortfolioCards;
const grouped = query.get("group") === "1";

/** Each app's saved "health" read, as the portfolio screen looks it up. */
function useCachedHealth(apps: readonly AppRecord[]): Map<string, CachedHealth> {
  const [health, set_health] = useState(new Map<string, CachedHealth>());
  const targets = apps.map((app) => app.target).join("\n");
  useEffect(() => {
    void Promise.all(
      apps.map(async (app) => {
        const answer = await hostApi.cached<HealthData>("health", app.target, {}).catch(() => null);
        const data = answer?.value?.data;
        return data ? ([app.target, { h: data, at: answer.at }] as const) : null;
      }),
    ).then((found) => set_health(new Map(found.filter((entry) => entry !== null))));
  }, [targets]);
  return health;
}

function rows_of(data: DataValue, health: Map<string, CachedHealth>): PortfolioRow[] {
  return data.apps
    .filter((app) => !app.ignored)
    .map((app) => {
      const e = data.statusFor(app);
      const l = data.liveFor(app);
      const att = attention_items(app.key, app.name, e, l, health.get(app.target)?.h);
      const blockers = att.filter((item) => item.tone === "bad").length;
      return { app, e, l, att, attention: att.length, blockers, updated: null };
    });
}

function groups_of(data: DataValue, rows: PortfolioRow[]): PortfolioGroup[] {
  if (!grouped) return [{ studio: null, rows }];
  const known = new Set(data.studios.map((studio) => studio.id));
  const groups = [
    ...data.studios.map((studio) => ({ studio, rows: rows.filter((row) => row.app.studio === studio.id) })),
    { studio: null, rows: rows.filter((row) => row.app.studio === null || !known.has(row.app.studio)) },
  ];
  return groups.filter((group) => group.rows.length > 0);
}

function Layouts() {
  const data = useDataValue();
  const health = useCachedHealth(data.apps);
  const [route, go] = useState<ScreenRoute>(PORTFOLIO_ROUTE);
  const nav = useMemo<Nav>(() => ({ route, go, openPalette: () => {}, openWelcome: () => {} }), [route]);
  if (!data.ready) return null;
  return (
    <NavCtx.Provider value={nav}>
      <main class="layouts" data-ready={health.size > 0 ? "1" : undefined}>
        <h1>Portfolio</h1>
        <p id="route">{JSON.stringify(route)}</p>
        <Layout groups={groups_of(data, rows_of(data, health))} grouped={grouped} healthOf={(app) => health.get(app.target) ?? null} />
      </main>
    </NavCtx.Provider>
  );
}

render(
  <DataProvider>
    <ContextMenuHost>
      <Layouts />
    </ContextMenuHost>
  </DataProvider>,
  document.getElementById("root") as HTMLElement,
);
