// Routes that reach the main window from outside: the names of deep links and the JSON texts of the
// tray and notifications. Whatever does not name a screen we show is dropped without a word.
import { parse_tab_text } from "../lib/app_tabs";
import { PORTFOLIO_ROUTE, WORKSPACE_SCREENS, type ScreenRoute, type WorkspaceScreen } from "./route";

function is_workspace_screen(text: unknown): text is WorkspaceScreen {
  return typeof text === "string" && (WORKSPACE_SCREENS as readonly string[]).includes(text);
}

/** "portfolio", or a workspace screen with an optional section: "settings:updates". Apps are never named this way. */
export function parse_route_name(name: unknown): ScreenRoute | null {
  if (typeof name !== "string") return null;
  const [screen, section = ""] = name.split(":");
  if (screen === "portfolio") return PORTFOLIO_ROUTE;
  if (!is_workspace_screen(screen)) return null;
  return section === "" ? { screen } : { screen, section };
}

function parse_object(text: string): Record<string, unknown> | null {
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

/** A `ScreenRoute` as JSON text; an app needs its key, and its tab may be any tab text a link uses. */
export function parse_route_json(text: unknown): ScreenRoute | null {
  if (typeof text !== "string") return null;
  const route = parse_object(text);
  if (route === null) return null;
  const { screen, appId, tab, section } = route;
  if (screen === "portfolio") return PORTFOLIO_ROUTE;
  if (screen === "app") {
    if (typeof appId !== "string" || appId === "") return null;
    return { screen, appId, tab: typeof tab === "string" ? parse_tab_text(tab) : "releases" };
  }
  if (!is_workspace_screen(screen)) return null;
  return typeof section === "string" ? { screen, section } : { screen };
}
