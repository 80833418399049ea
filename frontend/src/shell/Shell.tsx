// The main window's frame: the route and what moves it (clicks, keys, host events), the side bar,
// the top bar, the current screen and the overlays.
import { useEffect, useRef } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import { quit_program } from "../data/desktop";
import type { AppRecord } from "../lib/app_record";
import { available_sections } from "../lib/app_tabs";
import { page_text } from "../texts/page_text";
import { usePrefs } from "../texts/prefs_context";
import { app_route, section_route, shown_tab, stepped_section, tabs_of, type AppTabs } from "./app_route";
import { breadcrumbs } from "./breadcrumbs";
import { NavCtx, type Nav } from "./nav_context";
import { Overlays } from "./Overlays";
import { PORTFOLIO_ROUTE, type ScreenRoute } from "./route";
import { ScreenArea } from "./ScreenArea";
import type { ShortcutAction } from "./shortcuts";
import { SideBar } from "./SideBar";
import { side_order, step_app, type SideGroup } from "./side_groups";
import { TopBar } from "./TopBar";
import { useLeaveQuestion } from "./use_leave_question";
import { useShellRoute, type ShellOverlays } from "./use_shell_route";
import { useShortcuts } from "./use_shortcuts";
import { useSideBar } from "./use_side_bar";

export interface ShellProps {
  /** Where the shell opens; a shell drawn anew in another language opens where the last one was. */
  startRoute?: ScreenRoute;
  /** Told every route the shell shows. */
  onRoute?: (route: ScreenRoute) => void;
}

interface ShownApp {
  app: AppRecord;
  tabs: AppTabs;
}

/** What a key of the window's shortcuts does. */
function useShortcutRunner(route: ScreenRoute, nav: Nav, shown: ShownApp | null, groups: SideGroup[], overlays: ShellOverlays) {
  const data = useDataValue();
  const run = (action: ShortcutAction) => {
    switch (action.kind) {
      case "quit":
        // A refused quit leaves the program as it was; there is nothing the page could add.
        quit_program().catch(() => {});
        return;
      case "palette":
        overlays.set_palette((open) => !open);
        return;
      case "go":
        nav.go(action.route);
        return;
      case "step-app": {
        const key = step_app(side_order(groups), shown?.app.key ?? null, action.delta);
        const app = key === null ? undefined : data.appByKey(key);
        if (app) nav.go(app_route(route, app.key, tabs_of(app, data.statusFor)));
        return;
      }
      case "section": {
        if (!shown) return;
        const section = available_sections(shown.tabs.hasFolder, shown.tabs.games)[action.index];
        if (section) nav.go(section_route(shown.app.key, shown.tabs, section.id));
        return;
      }
      case "step-section": {
        if (!shown || route.screen !== "app") return;
        const section = stepped_section(shown.tabs, shown_tab(shown.tabs, route.tab), action.delta);
        if (section) nav.go(section_route(shown.app.key, shown.tabs, section));
      }
    }
  };
  useShortcuts(
    {
      overlayOpen: overlays.palette || overlays.welcome,
      appSections: shown ? available_sections(shown.tabs.hasFolder, shown.tabs.games).length : null,
    },
    run,
  );
  return run;
}

/** The welcome guide opens by itself once, for a first start with nothing set up; closing it marks it seen. */
function useWelcomeGuide(overlays: ShellOverlays) {
  const data = useDataValue();
  const { prefs, update: update_prefs } = usePrefs();
  const start_checked = useRef(false);
  useEffect(() => {
    if (!data.ready || start_checked.current) return;
    start_checked.current = true;
    if (data.projects.length === 0 && data.accounts.length === 0 && !prefs.onboarded) overlays.set_welcome(true);
  }, [data.ready]);
  return () => {
    overlays.set_welcome(false);
    if (!prefs.onboarded) update_prefs({ ...prefs, onboarded: true });
  };
}

export function Shell({ startRoute = PORTFOLIO_ROUTE, onRoute }: ShellProps) {
  const data = useDataValue();
  const { route, nav, overlays } = useShellRoute(startRoute, data, onRoute);
  const close_welcome = useWelcomeGuide(overlays);
  const side = useSideBar(data);
  const shown_app = route.screen === "app" ? (data.appByKey(route.appId) ?? null) : null;
  const shown = shown_app ? { app: shown_app, tabs: tabs_of(shown_app, data.statusFor) } : null;
  const run = useShortcutRunner(route, nav, shown, side.groups, overlays);
  useLeaveQuestion(route, nav, data);

  const crumb_app = shown ? { name: shown.app.name, ...shown.tabs } : null;
  return (
    <NavCtx.Provider value={nav}>
      <div class="app">
        <a class="skip-link" href="#content">
          {page_text("a11y.skip")}
        </a>
        <SideBar groups={side.groups} filter={side.filter} onFilter={side.choose_studio} onToggleGroup={side.toggle_group} />
        <div class="main">
          <TopBar crumbs={breadcrumbs(route, crumb_app)} />
          <main class="content" id="content" tabIndex={-1}>
            <ScreenArea route={route} />
          </main>
        </div>
        <Overlays
          palette={overlays.palette}
          welcome={overlays.welcome}
          onClosePalette={() => overlays.set_palette(false)}
          onCloseWelcome={close_welcome}
          onStepApp={(delta) => run({ kind: "step-app", delta })}
        />
      </div>
    </NavCtx.Provider>
  );
}
