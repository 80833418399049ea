// One tab of the app screen on the main page over the common fixture, with reading left to the
// user so only the saved reads show; a test puts its own tool answers in place of the fixture's.
import type { Browser, Page } from "playwright-core";
import { CLOCK_START, open_session, type PageSession } from "./browser";
import { fixture_host, type Fixture } from "./fixtures";
import type { Outcome } from "./scripted_host";
import type { StaticServer } from "./static_server";

const PREFS_KEY = "ferroquill.prefs.v1";

export interface TabPageOptions {
  appId: string;
  tab: string;
  theme?: "light" | "dark";
  /** Tool answers matched by [target, method] or [target, method, args], in place of the fixture's. */
  calls?: { match: unknown[]; outcome: Outcome }[];
  /** Saved reads matched by [target, method, args], in place of the fixture's. */
  cached?: { match: unknown[]; outcome: Outcome }[];
  answers?: Record<string, Outcome>;
  /** A running clock for tests that read again after a write: a fixed one holds a lane's next read for ever. */
  clock?: "fixed" | "running";
}

export async function open_app_tab(browser: Browser, server: StaticServer, fixture: Fixture, options: TabPageOptions): Promise<{ session: PageSession; page: Page }> {
  const settings = { ...fixture.workspace.settings, refresh: { ...fixture.workspace.settings.refresh, autoRead: false } };
  const host = fixture_host(fixture, { answers: { workspace_get: { value: { ...fixture.workspace, settings } }, ...options.answers } });
  host.keyed!["sidecar_call"]!.entries.push(...(options.calls ?? []));
  host.keyed!["cache_get"]!.entries.push(...(options.cached ?? []));
  const session = await open_session(browser, { host });
  session.page.setDefaultTimeout(8_000);
  if (options.clock !== "running") await session.context.clock.setFixedTime(CLOCK_START);
  const prefs = JSON.stringify({ onboarded: true, ...(options.theme ? { theme: options.theme } : {}) });
  await session.context.addInitScript(([key, text]) => localStorage.setItem(key, text), [PREFS_KEY, prefs] as const);
  await session.page.setViewportSize({ width: 1280, height: 900 });
  await session.page.goto(`${server.origin}/index.html`);
  await session.page.waitForSelector(".side-app");
  await session.emit("tray-route", JSON.stringify({ screen: "app", appId: options.appId, tab: options.tab }));
  await session.page.waitForSelector(".app-tabpanel");
  return { session, page: session.page };
}

export function app_id(fixture: Fixture, slug: string, kind: "folder" | "store"): string {
  const found = fixture.apps.find((entry) => entry.app.slug === slug && (entry.portfolio.kind === "folder") === (kind === "folder"));
  if (!found) throw new Error(`no ${kind} app ${slug} in the fixture`);
  return found.target;
}
