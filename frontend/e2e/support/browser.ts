// Debian's chromium driven by playwright-core: no browser download, no network beyond loopback.
import { fileURLToPath } from "node:url";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import { START_MEMBER_CALLS } from "../../src/host/start_members";
import {
  install_scripted_host,
  type HostCall,
  type Outcome,
  type ScriptedHostConfig,
  type Settlement,
} from "./scripted_host";
import { slow_pages, slow_rate } from "./slow_pages";

// Through a script that keeps playwright-core's own --disable-features beside ours.
const CHROMIUM = fileURLToPath(new URL("./chromium.sh", import.meta.url));
const CHROMIUM_ARGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  // Each page of a new context opens a window, and each window started the address bar's popup as
  // a page of its own in a renderer of its own, and a spare renderer beside it for the next site:
  // about half the renderers' time of a page test went to those two.
  "--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup,SpareRendererForSitePerProcess",
];

/** Each launch gets a fresh, temporary --user-data-dir from playwright-core, removed on close. */
export function launch_chromium(): Promise<Browser> {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS });
}

export interface SessionOptions {
  /** The scripted host to install; null opens the page as a plain browser would, without a host. */
  host: ScriptedHostConfig | null;
  /** Fakes the page's clocks, paused: timers then run only when the test advances time. */
  paused_clock?: boolean;
  /** Scripts run in every page beside the host's (a test's reshaping of the answers). */
  init_scripts?: readonly string[];
}

export interface PageSession {
  context: BrowserContext;
  page: Page;
  /** Every problem the page printed: policy refusals, uncaught errors, failed loads. */
  console_errors: string[];
  calls(): Promise<HostCall[]>;
  /** The arguments of every call of one command, in order. */
  args_of<T = unknown>(name: string): Promise<T[]>;
  loads(): Promise<number>;
  emit(event: string, payload: unknown): Promise<number>;
  answer(name: string, outcome: Outcome): Promise<void>;
  settle(name: string, outcome: Settlement): Promise<boolean>;
  close(): Promise<void>;
}

export const CLOCK_START = new Date("2025-03-14T09:00:00.000Z");

export async function open_session(browser: Browser, options: SessionOptions): Promise<PageSession> {
  const context = await browser.newContext();
  if (options.host) await context.addInitScript(install_scripted_host, { startMembers: START_MEMBER_CALLS, ...options.host });
  for (const content of options.init_scripts ?? []) await context.addInitScript({ content });
  if (options.paused_clock) {
    await context.clock.install({ time: CLOCK_START });
    await context.clock.pauseAt(CLOCK_START);
  }
  const page = await context.newPage();
  // A wait for the page (a navigation, a selector, a locator) ends in failure only well after a busy
  // machine would have drawn it; a slowed run waits that much longer.
  page.setDefaultTimeout(60_000 * slow_rate());
  await slow_pages(context, page);
  const console_errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") console_errors.push(message.text());
  });
  page.on("pageerror", (error) => console_errors.push(error.message));
  const calls = () => page.evaluate(() => globalThis.__FQ_TEST_HOST__?.calls() ?? []);
  return {
    context,
    page,
    console_errors,
    calls,
    args_of: async <T,>(name: string) => (await calls()).filter((call) => call.name === name).map((call) => call.args as T),
    loads: () => page.evaluate(() => globalThis.__FQ_TEST_HOST__?.loads() ?? 0),
    emit: (event, payload) =>
      page.evaluate(([name, value]) => globalThis.__FQ_TEST_HOST__?.emit(name, value) ?? 0, [event, payload] as const),
    answer: (name, outcome) =>
      page.evaluate(([command, result]) => globalThis.__FQ_TEST_HOST__?.answer(command, result), [name, outcome] as const),
    settle: (name, outcome) =>
      page.evaluate(([command, end]) => globalThis.__FQ_TEST_HOST__?.settle(command, end) ?? false, [name, outcome] as const),
    close: () => context.close(),
  };
}

/**
 * The host's call log once no call has come for `quiet_ms`, or after `limit_ms` at the most; a
 * slowed run (FQ_E2E_SLOW) waits that much longer for both.
 */
export async function calls_settled(
  session: PageSession,
  quiet_ms = 800 * slow_rate(),
  limit_ms = 20_000 * slow_rate(),
): Promise<HostCall[]> {
  const end = Date.now() + limit_ms;
  let calls = await session.calls();
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, quiet_ms));
    const now = await session.calls();
    if (now.length === calls.length || Date.now() > end) return now;
    calls = now;
  }
}
