// The main page over the common fixture, and one tab of its app screen, with reading left to the
// user so only the saved reads show; a test puts its own tool answers in place of the fixture's.
import type { Page } from "playwright-core";
import { PREFS_KEY } from "../../src/texts/prefs";
import { CLOCK_START, open_session } from "./browser";
import { fixture_host, type Fixture } from "./fixtures";
import type { PageSuite } from "./page_suite";
import type { Outcome, ScriptedHostConfig } from "./scripted_host";
import type { StaticServer } from "./static_server";

/** An answer the host picks by the arguments of a call. */
export type KeyedEntry = { match: unknown[]; outcome: Outcome };

export interface MainPageOptions {
  theme?: "light" | "dark";
  lang?: "en" | "tr";
  /** Tool answers matched by [target, method] or [target, method, args], in place of the fixture's. */
  calls?: KeyedEntry[];
  /** Saved reads matched by [target, method, args], in place of the fixture's. */
  cached?: KeyedEntry[];
  answers?: Record<string, Outcome>;
  /** Whether the read cache holds the fixture's saved reads (default true). */
  saved_reads?: boolean;
  /** Any other change to the host before the page starts. */
  edit_host?: (host: ScriptedHostConfig) => void;
  /** Scripts run in the page beside the host's (see `Reshape`). */
  init_scripts?: readonly string[];
  /**
   * A running clock for tests that read again after a write: a fixed one holds a lane's next read for
   * ever. "fake" runs from the fixture's time, and the test moves it on (`page.clock.fastForward`).
   */
  clock?: "fixed" | "running" | "fake";
  viewport?: { width: number; height: number };
  /** Local storage beside the preferences. */
  storage?: Record<string, string>;
  /** The server of the page, in place of the suite's. */
  server?: StaticServer;
}

export interface TabPageOptions extends MainPageOptions {
  appId: string;
  tab: string;
  /** What shows once the tab has drawn what the test looks at (default: its panel). */
  ready?: string;
}

/** The main page, onboarded, once its side bar lists the apps; the session becomes the suite's. */
export async function open_main_page(suite: PageSuite, options: MainPageOptions = {}): Promise<Page> {
  const { fixture } = suite;
  const host = fixture_host(fixture, { quiet: true, cached: options.saved_reads ?? true, ...(options.answers ? { answers: options.answers } : {}) });
  host.keyed!["sidecar_call"]!.entries.push(...(options.calls ?? []));
  if (options.cached) host.keyed!["cache_get"]!.entries.push(...options.cached);
  options.edit_host?.(host);
  const session = await open_session(suite.browser, { host, ...(options.init_scripts ? { init_scripts: options.init_scripts } : {}) });
  suite.session = session;
  if (options.clock === "fake") await session.context.clock.install({ time: CLOCK_START });
  else if (options.clock !== "running") await session.context.clock.setFixedTime(CLOCK_START);
  const prefs = JSON.stringify({ onboarded: true, ...(options.theme ? { theme: options.theme } : {}), ...(options.lang ? { lang: options.lang } : {}) });
  await session.context.addInitScript((items) => {
    for (const [key, text] of Object.entries(items)) localStorage.setItem(key, text);
  }, { [PREFS_KEY]: prefs, ...options.storage });
  await session.page.setViewportSize(options.viewport ?? { width: 1280, height: 900 });
  await session.page.goto(`${(options.server ?? suite.server).origin}/index.html`);
  await session.page.waitForSelector(".side-app");
  return session.page;
}

/** The main page routed to an app's tab, as the tray routes it. */
export async function open_app_tab(suite: PageSuite, options: TabPageOptions): Promise<Page> {
  const page = await open_main_page(suite, options);
  await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: options.appId, tab: options.tab }));
  await page.waitForSelector(options.ready ?? ".app-tabpanel");
  return page;
}

/** Opens an app as a person does: from its row in the side bar. */
export async function open_side_app(page: Page, name: string): Promise<void> {
  await page.locator(`.side-app:has(.side-app-name:text-is('${name}'))`).click();
  await page.waitForSelector(`.app-screen h1:text-is('${name}')`);
}

export function app_id(fixture: Fixture, slug: string, kind: "folder" | "store"): string {
  const found = fixture.apps.find((entry) => entry.app.slug === slug && (entry.portfolio.kind === "folder") === (kind === "folder"));
  if (!found) throw new Error(`no ${kind} app ${slug} in the fixture`);
  return found.target;
}
