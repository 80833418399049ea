// What every page-test file sets up the same way: one browser and one server for the file, the
// common fixture, and the running test's page session, closed after each test so that no page of
// one test lives on into the next.
import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import type { Browser } from "playwright-core";
import { afterAll, afterEach, beforeAll } from "vitest";
import { launch_chromium, type PageSession } from "./browser";
import { build_fixture, type Fixture } from "./fixtures";
import { serve_dist, type StaticServer } from "./static_server";
import { serve_test_page } from "./test_pages";
import { within } from "./within";

/** Where the page tests leave their screenshots, at the repository's root. */
export const SCREENSHOTS = fileURLToPath(new URL("../../../build/screenshots", import.meta.url));

export interface PageSuiteOptions {
  /** A test-only page of e2e/pages/ to build and serve in place of the built pages. */
  test_page?: string;
}

export interface PageSuite {
  readonly browser: Browser;
  /** Serves the built pages (dist/), or the test page the suite was asked for. */
  readonly server: StaticServer;
  /** The common fixture, built when a test first asks for it. */
  readonly fixture: Fixture;
  /** The running test's page session: the suite closes it after the test. */
  session: PageSession | undefined;
}

/** What `asked` answers, or `otherwise` when it fails or a frozen page leaves it unanswered for 5 s. */
const or_else = <T>(asked: Promise<T>, otherwise: T): Promise<T> => within(asked.catch(() => otherwise), 5_000, otherwise);

/**
 * What a failed test's page showed and asked for, printed beside the failure: a run on a busy
 * machine leaves nothing else to read it by.
 */
async function tell_what_showed(session: PageSession): Promise<void> {
  const shown = await or_else(
    session.page.evaluate(() =>
      [".crumbs", "main"]
        .map((selector) => (document.querySelector<HTMLElement>(selector)?.innerText ?? `(no ${selector})`).replace(/\s*\n\s*/g, " | "))
        .join(" || ")
        .slice(0, 1500),
    ),
    "(the page did not answer)",
  );
  const calls = await or_else(session.calls(), []);
  const last_calls = calls.slice(-15).map((call) => `${call.name} ${JSON.stringify(call.args).slice(0, 160)}`);
  console.error(
    ["The failed test's page showed:", shown, "Its problems:", ...session.console_errors, "Its last host calls:", ...last_calls].join("\n  "),
  );
}

/** Registers the file's hooks once; the browser and the server are there from the first test on. */
export function use_page_suite(options: PageSuiteOptions = {}): PageSuite {
  let browser: Browser | undefined;
  let server: StaticServer | undefined;
  let fixture: Fixture | undefined;
  const started = <T>(value: T | undefined, what: string): T => {
    if (value === undefined) throw new Error(`the page suite's ${what} is there only once the file's tests run`);
    return value;
  };

  beforeAll(async () => {
    [browser, server] = await Promise.all([
      launch_chromium(),
      options.test_page ? serve_test_page(options.test_page) : serve_dist(),
      mkdir(SCREENSHOTS, { recursive: true }),
    ]);
  });

  const suite: PageSuite = {
    get browser() {
      return started(browser, "browser");
    },
    get server() {
      return started(server, "server");
    },
    get fixture() {
      fixture ??= build_fixture();
      return fixture;
    },
    session: undefined,
  };

  afterEach(async ({ task }) => {
    const session = suite.session;
    suite.session = undefined;
    if (task.result?.state === "fail" && session) await tell_what_showed(session);
    await session?.close();
  });

  afterAll(async () => {
    await Promise.all([browser?.close(), server?.close()]);
  });

  return suite;
}
