// Which component draws each screen. The portfolio is drawn at start, so it comes with the page;
// every other screen is its own chunk, loaded the first time it is opened.
import { PortfolioScreen } from "../screens/portfolio/PortfolioScreen";
import type { ScreenRoute } from "./route";
import type { Screen } from "./screen_props";

export type ScreenId = ScreenRoute["screen"];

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
