// The settings screen over 1,000 store-only apps on each store, none of which pair by themselves,
// in Debian's chromium under the scripted host, on the built main page (dist/). The pairing table
// then holds 2,000 rows, each with a select of the best 30 apps of the other store. Each run opens
// the page in a fresh browser context with reading left to the user and times:
// - the screen opened from the portfolio (a route, as the tray sends it), until the frame that
//   shows the pairing table of 2,000 rows with those in view drawn (the table draws only the rows
//   in and near its view; those in its margins come in the frames after);
// - a settings change answered (a notification switch, its save held and then answered), until the
//   next frame: every section that shows the program's data draws again;
// - one keystroke in the settings search, from the input event to the next frame (the box shows the
//   letter; the sections follow once the typing pauses);
// - the same letter typed into the emptied box, from the input event to the frame that shows the
//   sections the search leaves (the pause of the search included).
// Not part of any test suite. Run by hand in frontend/, after `npm run build`:
//   npx vitest run --config tooling/page_bench.config.ts tooling/settings_render.page-bench.ts
// BENCH_RUNS (default 7) sets the runs; one more run before them warms the browser up.
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, it } from "vitest";
import { CLOCK_START, launch_chromium, open_session, type PageSession } from "../e2e/support/browser";
import { calls_quiet } from "./calls_quiet";
import { summary } from "./timing_summary";
import { build_fixture, fixture_host, quiet_workspace, type Fixture } from "../e2e/support/fixtures";
import { DIST, serve_dist, type StaticServer } from "../e2e/support/static_server";
import { unpaired_store_apps } from "../e2e/support/unpaired_store_apps";
import type { ScriptedHostConfig } from "../e2e/support/scripted_host";
import type { Settings } from "../src/host/host_records";
import { PREFS_KEY } from "../src/texts/prefs";
import { keep_page_clock, time_change, type FrameTiming } from "./frame_timing";

const APPS_PER_STORE = 1_000;
const RUNS = Number(process.env["BENCH_RUNS"] ?? 7);
const VIEWPORT = { width: 1440, height: 900 };
const ROWS = ".set-pair-table tbody tr[data-key]";
const TABLE = `.set-pair-table[aria-rowcount="${2 * APPS_PER_STORE + 1}"]`;
const SEARCH_BOX = ".set-search input";

let browser: Browser;
let server: StaticServer;
let fixture: Fixture;
let host: ScriptedHostConfig;

beforeAll(async () => {
  if (!existsSync(resolve(DIST, "index.html"))) throw new Error("dist/ holds no build: run `npm run build` first");
  [browser, server] = await Promise.all([launch_chromium(), serve_dist()]);
  fixture = build_fixture();
  host = { ...fixture_host(fixture, { quiet: true, answers: { store_apps_cached: { value: unpaired_store_apps(fixture, APPS_PER_STORE) } } }), persistLog: false };
});

afterAll(async () => {
  await Promise.all([browser?.close(), server?.close()]);
});

interface RunTimings {
  opened: FrameTiming;
  settings_saved: FrameTiming;
  keystroke: FrameTiming;
  search_applied: FrameTiming;
}

async function run_once(): Promise<RunTimings> {
  const session = await open_session(browser, { host });
  try {
    await session.context.addInitScript(keep_page_clock);
    await session.context.clock.setFixedTime(CLOCK_START);
    await session.context.addInitScript(([key, value]) => localStorage.setItem(key, value), [PREFS_KEY, JSON.stringify({ onboarded: true })] as const);
    await session.page.setViewportSize(VIEWPORT);
    await session.page.goto(`${server.origin}/index.html`);
    await session.page.waitForSelector(".side-app");
    await calls_quiet(session);
    const route = { emit: "tray-route", payload: JSON.stringify({ screen: "settings" }) };
    const opened = await session.page.evaluate(time_change, { change: route, selector: `${TABLE} tbody tr[data-key]`, count: 1 });
    await calls_quiet(session);

    const settings: Settings = quiet_workspace(fixture).settings;
    const saved = { ...settings, notify: { ...settings.notify, rejected: !settings.notify.rejected } };
    await session.answer("settings_set", { held: true });
    await session.page.getByRole("switch", { name: "Rejected" }).click();
    await session.page.waitForFunction(() => globalThis.__FQ_TEST_HOST__?.calls().some((call) => call.name === "settings_set"));
    const settings_saved = await session.page.evaluate(time_change, { change: { settle: "settings_set", value: saved }, selector: ROWS, next_frame: true });
    await calls_quiet(session);

    await session.page.focus(SEARCH_BOX);
    await calls_quiet(session);
    const typed = { type: "q", into: SEARCH_BOX };
    const keystroke = await session.page.evaluate(time_change, { change: typed, selector: ".set-nav-btn", next_frame: true });
    await session.page.locator(SEARCH_BOX).press("Escape");
    await session.page.waitForFunction((box) => document.querySelector<HTMLInputElement>(box)?.value === "" && document.querySelectorAll(".set-nav-btn").length === 12, SEARCH_BOX);
    const search_applied = await session.page.evaluate(time_change, { change: typed, selector: ".set-nav-btn" });
    if (session.console_errors.length > 0) throw new Error(`the page reported errors: ${session.console_errors.join("\n")}`);
    return { opened, settings_saved, keystroke, search_applied };
  } finally {
    await session.close();
  }
}

describe(`the settings screen over ${APPS_PER_STORE} store-only apps a store`, () => {
  it(`is drawn and searched (${RUNS} runs)`, async () => {
    await run_once();
    const runs: RunTimings[] = [];
    for (let run = 0; run < RUNS; run++) runs.push(await run_once());
    const of = (pick: (run: RunTimings) => number) => summary(runs.map(pick));
    const lines = [
      "| opened, to the frame with the table | of it, script | settings change answered, to the next frame | of it, script | keystroke in the search, to the next frame | of it, script | the search applied, to its frame | of it, script |",
      "|---|---|---|---|---|---|---|---|",
      `| ${of((run) => run.opened.drawn)} | ${of((run) => run.opened.committed)} | ${of((run) => run.settings_saved.drawn)} | ${of((run) => run.settings_saved.committed)} | ${of((run) => run.keystroke.drawn)} | ${of((run) => run.keystroke.committed)} | ${of((run) => run.search_applied.drawn)} | ${of((run) => run.search_applied.committed)} |`,
    ];
    console.log(`runs: ${JSON.stringify(runs)}`);
    console.log(`medians of ${RUNS} runs (fastest–slowest):\n${lines.join("\n")}`);
  });
});
