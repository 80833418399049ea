// The main window's frame: the route and what moves it (clicks, keys, host events), the side bar,
// the top bar, the current screen and the overlays.
import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import { useCachedHealth } from "../data/use_cached_health";
import { available_sections } from "../lib/app_tabs";
import { useShowIgnored } from "../menus/show_ignored";
import { page_text } from "../texts/page_text";
import { usePrefs } from "../texts/prefs_context";
import { app_route, section_route, shown_tab, stepped_section, tabs_of } from "./app_route";
import { breadcrumbs } from "./breadcrumbs";
import { NavCtx, type Nav } from "./nav_context";
import { Overlays } from "./Overlays";
import { PORTFOLIO_ROUTE, same_route, type ScreenRoute } from "./route";
import { parse_route_json, parse_route_name } from "./route_parse";
import { ScreenArea } from "./ScreenArea";
import type { ShortcutAction } from "./shortcuts";
import { SideBar } from "./SideBar";
import { side_groups, side_order, step_app, type SideGroupId, type StudioFilter } from "./side_groups";
import { kept_side_rows, side_rows } from "./side_rows";
import { read_collapsed, read_studio_filter, write_collapsed, write_studio_filter } from "./side_storage";
import { TopBar } from "./TopBar";
import { useHostEvent } from "./use_host_event";
import { useShortcuts } from "./use_shortcuts";

function scroll_content_to_top(): void {
  document.getElementById("content")?.scrollTo({ top: 0, behavior: "instant" });
}

export interface ShellProps {
  /** Where the shell opens; a shell drawn anew in another language opens where the last one was. */
  startRoute?: ScreenRoute;
  /** Told every route the shell shows. */
  onRoute?: (route: ScreenRoute) => void;
}

export function Shell({ startRoute = PORTFOLIO_ROUTE, onRoute }: ShellProps) {
  const data = useDataValue();
  const { prefs, update: update_prefs } = usePrefs();
  const [route, set_route] = useState<ScreenRoute>(startRoute);
  const [palette, set_palette] = useState(false);
  const [welcome, set_welcome] = useState(false);
  const [collapsed, set_collapsed] = useState(read_collapsed);
  const [filter, set_filter] = useState<StudioFilter>(read_studio_filter);
  const [showIgnored] = useShowIgnored();
  const start_checked = useRef(false);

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

  const focus = route.screen === "app" ? route.appId : null;
  const set_focus = useRef(data.setFocus);
  set_focus.current = data.setFocus;
  useEffect(() => set_focus.current(focus), [route]);
  const tell_route = useRef(onRoute);
  tell_route.current = onRoute;
  useEffect(() => tell_route.current?.(route), [route]);

  useEffect(() => {
    if (!data.ready || start_checked.current) return;
    start_checked.current = true;
    if (data.projects.length === 0 && data.accounts.length === 0 && !prefs.onboarded) set_welcome(true);
  }, [data.ready]);

  // An app that left the list (removed, unpaired, renamed into another key) leaves its screen.
  const lost = route.screen === "app" && data.ready && data.apps.length > 0 && data.appByKey(route.appId) === undefined;
  useEffect(() => {
    if (lost) nav.go(PORTFOLIO_ROUTE);
  }, [lost]);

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

  // The side bar's rows follow the apps, their reads and their saved health only, not every change
  // of the data provider (reading progress, toasts, icons), and an unchanged app keeps its row.
  const [kept_rows] = useState(kept_side_rows);
  const { healthOf } = useCachedHealth(data.apps);
  const rows = useMemo(() => side_rows(data, healthOf, kept_rows), [data.apps, data.portfolio, data.live, healthOf]);
  const groups = useMemo(
    () =>
      side_groups({
        rows,
        studios: data.studios,
        filter,
        showIgnored,
        collapsed,
        ignoredLine: { group: "draft", text: page_text("side.ignored"), tone: "neutral" },
      }),
    [rows, data.studios, filter, showIgnored, collapsed],
  );

  const shown_app = route.screen === "app" ? (data.appByKey(route.appId) ?? null) : null;
  const shown_tabs = shown_app ? tabs_of(shown_app, data.statusFor) : null;

  const run = (action: ShortcutAction) => {
    switch (action.kind) {
      case "palette":
        set_palette((open) => !open);
        return;
      case "go":
        nav.go(action.route);
        return;
      case "step-app": {
        const key = step_app(side_order(groups), shown_app?.key ?? null, action.delta);
        const app = key === null ? undefined : data.appByKey(key);
        if (app) nav.go(app_route(route, app.key, tabs_of(app, data.statusFor)));
        return;
      }
      case "section": {
        if (!shown_app || !shown_tabs) return;
        const section = available_sections(shown_tabs.hasFolder, shown_tabs.games)[action.index];
        if (section) nav.go(section_route(shown_app.key, shown_tabs, section.id));
        return;
      }
      case "step-section": {
        if (!shown_app || !shown_tabs || route.screen !== "app") return;
        const section = stepped_section(shown_tabs, shown_tab(shown_tabs, route.tab), action.delta);
        if (section) nav.go(section_route(shown_app.key, shown_tabs, section));
      }
    }
  };
  useShortcuts(
    {
      overlayOpen: palette || welcome,
      appSections: shown_tabs ? available_sections(shown_tabs.hasFolder, shown_tabs.games).length : null,
    },
    run,
  );

  const toggle_group = (group: SideGroupId) => {
    const next = new Set(collapsed);
    if (!next.delete(group)) next.add(group);
    set_collapsed(next);
    write_collapsed(next);
  };
  const choose_studio = (next: StudioFilter) => {
    set_filter(next);
    write_studio_filter(next);
  };
  const close_welcome = () => {
    set_welcome(false);
    if (!prefs.onboarded) update_prefs({ ...prefs, onboarded: true });
  };

  const crumb_app = shown_app && shown_tabs ? { name: shown_app.name, ...shown_tabs } : null;
  return (
    <NavCtx.Provider value={nav}>
      <div class="app">
        <a class="skip-link" href="#content">
          {page_text("a11y.skip")}
        </a>
        <SideBar groups={groups} filter={filter} onFilter={choose_studio} onToggleGroup={toggle_group} />
        <div class="main">
          <TopBar crumbs={breadcrumbs(route, crumb_app)} />
          <main class="content" id="content" tabIndex={-1}>
            <ScreenArea route={route} />
          </main>
        </div>
        <Overlays
          palette={palette}
          welcome={welcome}
          onClosePalette={() => set_palette(false)}
          onCloseWelcome={close_welcome}
          onStepApp={(delta) => run({ kind: "step-app", delta })}
        />
      </div>
    </NavCtx.Provider>
  );
}
