// Where the main window is: one in-memory route, no URL router. Two routes are the same place
// when their JSON texts are equal.

export type WorkspaceScreen = "apps" | "accounts" | "ignored" | "dependencies" | "settings";

/** The workspace screens in the order of the side bar and of mod+2 to mod+6. */
export const WORKSPACE_SCREENS: readonly WorkspaceScreen[] = ["apps", "accounts", "ignored", "dependencies", "settings"];

export type ScreenRoute =
  | { screen: "portfolio" }
  | { screen: "app"; appId: string; tab: string }
  | { screen: WorkspaceScreen; section?: string };

export const PORTFOLIO_ROUTE: ScreenRoute = { screen: "portfolio" };

export function same_route(a: ScreenRoute, b: ScreenRoute): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

/** The place without the section the route brought into view: a screen drawn anew stays where it was scrolled. */
export function without_section(route: ScreenRoute): ScreenRoute {
  return "section" in route ? { screen: route.screen } : route;
}
