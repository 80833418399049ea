// The pages with the long lists the list-window tests move about: the settings screen over a long
// pairing table, the portfolio of a grown workspace in either layout, and a tab of an app whose
// answers hold lists of thousands.
import type { Page } from "playwright-core";
import { expect } from "vitest";
import type { StoreAppsEntry } from "../../src/host/host_records";
import { PORTFOLIO_PREFS_KEY } from "../../src/screens/portfolio/portfolio_prefs";
import type { BenchWorkspace } from "../../tooling/bench_workspace";
import { app_id, open_app_tab, open_main_page } from "./app_tab_page";
import { CLOCK_START, open_session } from "./browser";
import { grown_answers_script } from "./damaged_answers";
import { folder_editable } from "./folder_editable";
import type { PageSuite } from "./page_suite";
import { unpaired_store_apps } from "./unpaired_store_apps";

export interface LongListPageOptions {
  /** The settings screen's language (the others open in English). */
  lang?: "en" | "tr";
  viewport?: { width: number; height: number };
  init_scripts?: readonly string[];
}

/** Store-only apps of both stores, those of Google Play with names long enough to wrap in the pairing table. */
function two_height_store_apps(suite: PageSuite, count: number): StoreAppsEntry[] {
  const lists = unpaired_store_apps(suite.fixture, count) as unknown as { entry: { value: { apps: { store: string; name: string }[] } } }[];
  for (const { entry } of lists) {
    for (const app of entry.value.apps) if (app.store === "android") app.name = `${app.name}: an adventure in the long forgotten kingdom of names that wrap`;
  }
  return lists as unknown as StoreAppsEntry[];
}

/** The settings screen over a pairing table of `rows` store-only apps, half of each store. */
export async function open_pairing(suite: PageSuite, rows: number, options: LongListPageOptions = {}): Promise<Page> {
  const page = await open_main_page(suite, { clock: "running", answers: { store_apps_cached: { value: two_height_store_apps(suite, rows / 2) } }, ...options });
  await suite.session!.emit("tray-route", JSON.stringify({ screen: "settings" }));
  await page.locator(`.set-pair-table[aria-rowcount="${rows + 1}"]`).waitFor();
  return page;
}

/** The portfolio of the workspace in the layout asked for, once its first cards or rows are drawn. */
export async function open_portfolio(suite: PageSuite, workspace: BenchWorkspace, layout: "cards" | "table", options: LongListPageOptions = {}): Promise<Page> {
  suite.session = await open_session(suite.browser, { host: workspace.host, ...(options.init_scripts ? { init_scripts: options.init_scripts } : {}) });
  await suite.session.context.clock.setFixedTime(CLOCK_START);
  await suite.session.context.addInitScript(([key, value]) => localStorage.setItem(key, value), [PORTFOLIO_PREFS_KEY, JSON.stringify({ layout })] as const);
  await suite.session.page.setViewportSize(options.viewport ?? { width: 1280, height: 800 });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector(".pf-screen");
  await expect.poll(() => suite.session?.settle("projects_list", { value: workspace.projects })).toBe(true);
  await suite.session.page.waitForSelector(layout === "cards" ? ".pf-card" : ".pf-row");
  return suite.session.page;
}

/** A tab of the fixture's Star Run folder whose every answer holds lists of 5,000. */
export function open_grown_tab(suite: PageSuite, tab: string, options: LongListPageOptions = {}): Promise<Page> {
  const folder = app_id(suite.fixture, "star-run", "folder");
  return open_app_tab(suite, {
    appId: folder,
    tab,
    calls: [{ match: [folder, "project.editable"], outcome: { value: folder_editable(suite.fixture, folder) } }],
    ...(options.viewport ? { viewport: options.viewport } : {}),
    init_scripts: [grown_answers_script({ target: folder, kinds: ["lists"] }), ...(options.init_scripts ?? [])],
  });
}
