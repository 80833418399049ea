// Routes to an app: which of its tabs a route may show, and where a row click or a section key goes.
import { available_sections, available_tabs, section_tabs, SECTIONS, type SectionId, type TabId } from "../lib/app_tabs";
import type { AppRecord } from "../lib/app_record";
import { is_game } from "../lib/game_app";
import type { PortfolioApp } from "../lib/portfolio_app";
import type { ScreenRoute } from "./route";

/** What decides an app's tabs. */
export interface AppTabs {
  hasFolder: boolean;
  games: boolean;
}

/** The route's tab when the app has it, else the releases. */
export function shown_tab(app: AppTabs, tab: string): TabId {
  return available_tabs(app.hasFolder, app.games).find((available) => available === tab) ?? "releases";
}

/** Moving between apps keeps the tab the screen shows when the next app has it too. */
export function app_route(current: ScreenRoute, key: string, app: AppTabs): ScreenRoute {
  const tab = current.screen === "app" ? shown_tab(app, current.tab) : "releases";
  return { screen: "app", appId: key, tab };
}

/** A section opens at its first tab the app has (its first tab at all when it has none). */
export function section_route(key: string, app: AppTabs, section: SectionId): ScreenRoute {
  const first = section_tabs(section, app.hasFolder, app.games)[0] ?? SECTIONS.find((entry) => entry.id === section)?.tabs[0] ?? "releases";
  return { screen: "app", appId: key, tab: first };
}

/** The section `delta` steps from the one holding the tab, among the app's sections, wrapping around. */
export function stepped_section(app: AppTabs, tab: TabId, delta: number): SectionId | null {
  const sections = available_sections(app.hasFolder, app.games);
  if (sections.length === 0) return null;
  const at = Math.max(
    0,
    sections.findIndex((section) => section.tabs.includes(tab)),
  );
  return sections[(((at + delta) % sections.length) + sections.length) % sections.length]?.id ?? null;
}

/** The app's tab rule inputs, from its folder and what the last portfolio read says about it. */
export function tabs_of(app: AppRecord, statusFor: (app: AppRecord) => PortfolioApp | undefined): AppTabs {
  return { hasFolder: app.project !== null, games: is_game(statusFor(app)?.summary) };
}
