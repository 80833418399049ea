// The portfolio and the workspace screens as the side bar and the top bar name them.
import { page_text } from "../texts/page_text";
import type { IconName } from "../ui/icon_names";
import { PORTFOLIO_ROUTE, WORKSPACE_SCREENS, type ScreenRoute, type WorkspaceScreen } from "./route";

export type PlaceScreen = "portfolio" | WorkspaceScreen;

export const PLACE_ICONS: Readonly<Record<PlaceScreen, IconName>> = {
  portfolio: "portfolio",
  apps: "folder",
  accounts: "building",
  ignored: "eyeOff",
  dependencies: "package",
  settings: "settings",
};

/** The portfolio, then the workspace screens: the order of the buttons and of mod+1 to mod+6. */
export const PLACES: readonly { screen: PlaceScreen; route: ScreenRoute }[] = [
  { screen: "portfolio", route: PORTFOLIO_ROUTE },
  ...WORKSPACE_SCREENS.map((screen) => ({ screen, route: { screen } })),
];

export function place_name(screen: PlaceScreen): string {
  return page_text(`nav.${screen}`);
}
