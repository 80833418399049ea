// Where the main window is, as the top bar names it: each crumb with the route it leads back to.
import { section_of_tab, section_tabs } from "../lib/app_tabs";
import { page_text } from "../texts/page_text";
import { shown_tab, section_route, type AppTabs } from "./app_route";
import { PORTFOLIO_ROUTE, type ScreenRoute } from "./route";

export interface Crumb {
  label: string;
  target: ScreenRoute | null;
}

export interface CrumbApp extends AppTabs {
  name: string;
}

export function breadcrumbs(route: ScreenRoute, app: CrumbApp | null): Crumb[] {
  const portfolio: Crumb = { label: page_text("nav.portfolio"), target: PORTFOLIO_ROUTE };
  if (route.screen === "portfolio") return [portfolio];
  if (route.screen !== "app") {
    return [
      { label: page_text("nav.workspace"), target: null },
      { label: page_text(`nav.${route.screen}`), target: null },
    ];
  }
  if (app === null) return [portfolio];
  const tab = shown_tab(app, route.tab);
  const section = section_of_tab(tab);
  const crumbs: Crumb[] = [
    portfolio,
    { label: app.name, target: { screen: "app", appId: route.appId, tab: "releases" } },
    { label: page_text(`sec.${section}`), target: section_route(route.appId, app, section) },
  ];
  if (section_tabs(section, app.hasFolder, app.games).length > 1) crumbs.push({ label: page_text(`tab.${tab}`), target: null });
  return crumbs;
}
