// Which component draws each screen. The portfolio is drawn at start, so it comes with the page;
// every other screen is its own chunk, loaded the first time it is opened.
import type { ComponentType } from "preact";
import type { AppRecord } from "../lib/app_record";
import type { TabId } from "../lib/app_tabs";
import { PortfolioScreen } from "../screens/portfolio/PortfolioScreen";
import type { ScreenRoute } from "./route";

export type ScreenId = ScreenRoute["screen"];

export interface ScreenProps {
  /** The app of an app route. */
  app: AppRecord | null;
  /** The tab of an app route, one the app has. */
  tab: TabId | null;
  /** The section of a workspace route: the studio to bring into view, the settings section to jump to. */
  section: string | null;
}

export type Screen = ComponentType<ScreenProps>;

export type ScreenSource = { eager: Screen } | { load: () => Promise<Screen> };

export const SCREENS: Record<ScreenId, ScreenSource> = {
  portfolio: { eager: PortfolioScreen },
  apps: { load: () => import("../screens/folders/FoldersScreen").then((module) => module.FoldersScreen) },
  ignored: { load: () => import("../screens/ignored/IgnoredScreen").then((module) => module.IgnoredScreen) },
  app: { load: () => import("../app/AppScreen").then((module) => module.AppScreen) },
  settings: { load: () => import("../screens/settings/SettingsScreen").then((module) => module.SettingsScreen) },
  accounts: { load: () => import("../screens/accounts/AccountsScreen").then((module) => module.AccountsScreen) },
  dependencies: { load: () => import("../screens/tools/DependenciesScreen").then((module) => module.DependenciesScreen) },
};
