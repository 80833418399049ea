// The route the main window shows and what moves it besides the user's clicks: the host's deep
// links and tray routes, an app that left the list; and who is told of each route.
import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import type { DataValue } from "../data/data_provider";
import type { Nav } from "./nav_context";
import { PORTFOLIO_ROUTE, same_route, type ScreenRoute } from "./route";
import { parse_route_json, parse_route_name } from "./route_parse";
import { useHostEvent } from "./use_host_event";

function scroll_content_to_top(): void {
  document.getElementById("content")?.scrollTo({ top: 0, behavior: "instant" });
}

/** The overlays the shell draws over every screen. */
export interface ShellOverlays {
  palette: boolean;
  welcome: boolean;
  set_palette(open: boolean | ((open: boolean) => boolean)): void;
  set_welcome(open: boolean): void;
}

export function useShellRoute(start: ScreenRoute, data: DataValue, on_route: ((route: ScreenRoute) => void) | undefined) {
  const [route, set_route] = useState<ScreenRoute>(start);
  const [palette, set_palette] = useState(false);
  const [welcome, set_welcome] = useState(false);
  const nav = useMemo<Nav>(
    () => ({
      route,
      go: (next) => {
        set_route((shown) => (same_route(shown, next) ? shown : next));
        scroll_content_to_top();
      },
      openPalette: () => set_palette(true),
      openWelcome: () => set_welcome(true),
    }),
    [route],
  );
  useRouteFollowers(route, nav, data, on_route);
  useHostRoutes(nav, data);
  const overlays: ShellOverlays = { palette, welcome, set_palette, set_welcome };
  return { route, nav, overlays };
}

/** The data layer learns which app is in view, the caller every route, and a lost app's screen closes. */
function useRouteFollowers(route: ScreenRoute, nav: Nav, data: DataValue, on_route: ((route: ScreenRoute) => void) | undefined): void {
  const focus = route.screen === "app" ? route.appId : null;
  const set_focus = useRef(data.setFocus);
  set_focus.current = data.setFocus;
  useEffect(() => set_focus.current(focus), [route]);
  const tell_route = useRef(on_route);
  tell_route.current = on_route;
  useEffect(() => tell_route.current?.(route), [route]);

  // An app that left the list (removed, unpaired, renamed into another key) leaves its screen.
  const lost = route.screen === "app" && data.ready && data.apps.length > 0 && data.appByKey(route.appId) === undefined;
  useEffect(() => {
    if (lost) nav.go(PORTFOLIO_ROUTE);
  }, [lost]);
}

function useHostRoutes(nav: Nav, data: DataValue): void {
  useHostEvent("deep-link", (name) => {
    const next = parse_route_name(name);
    if (next) nav.go(next);
  });
  useHostEvent("tray-route", (text) => {
    const next = parse_route_json(text);
    if (next) nav.go(next);
  });
  useHostEvent("deep-link-folder", (folder) => {
    const open = () => nav.go({ screen: "app", appId: folder, tab: "releases" });
    data.reload().then(open, open);
  });
}
