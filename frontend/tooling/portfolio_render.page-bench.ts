// The portfolio of 500 app folders in Debian's chromium, under the scripted host, on the built main
// page (dist/). Each run opens the page in a fresh browser context with reading left to the user
// and a fixed clock, waits until the start-up reads have gone quiet with the folder list held back,
// then times:
// - the hand-over: the held folder list answered, until the frame that shows the screen with its
//   list of cards (or the table), see frame_timing.ts for the two ends of the span; the saved live
//   read is in by then, the config read that the folder list starts is held. The list draws only
//   the cards in and near the view, so none when the figures above it fill the window;
// - the config read answered, until the next frame: the same apps drawn again with it;
// - one keystroke in the search box once the page is quiet again (the config read, icons, saved
//   health and screenshots answered) and the box focused and scrolled into view, from the input
//   event to the next frame (the box shows the letter; the list follows once the typing pauses);
// - the same letter typed into the emptied box, from the input event to the frame that draws the
//   list the search leaves (the pause of the search included);
// - the screen scrolled down to the list, until the frame that draws the cards now in view.
// Not part of any test suite. Run by hand in frontend/, after `npm run build`:
//   npx vitest run --config tooling/page_bench.config.ts
// BENCH_RUNS (default 7) sets the runs per layout; one more run before them warms the browser up,
// and one after them is traced to tell where the hand-over's main-thread time went.
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, it } from "vitest";
import { CLOCK_START, launch_chromium, open_session, type PageSession } from "../e2e/support/browser";
import { calls_quiet } from "./calls_quiet";
import { summary } from "./timing_summary";
import { DIST, serve_dist, type StaticServer } from "../e2e/support/static_server";
import { bench_workspace, type BenchWorkspace } from "./bench_workspace";
import { keep_page_clock, time_change, type FrameTiming, type TimedChange } from "./frame_timing";
import { main_thread_costs, type MainThreadCosts } from "./trace_costs";
import { PORTFOLIO_PREFS_KEY, type PortfolioLayout } from "../src/screens/portfolio/portfolio_prefs";

const APPS = 500;
const RUNS = Number(process.env["BENCH_RUNS"] ?? 7);
const VIEWPORT = { width: 1440, height: 900 };
// `list` holds the cards or rows; `selector` finds the drawn ones.
const LAYOUTS: { layout: PortfolioLayout; list: string; selector: string }[] = [
  { layout: "cards", list: ".pf-card-grid", selector: ".pf-card" },
  { layout: "table", list: ".pf-table tbody", selector: ".pf-row" },
];
const SEARCH_BOX = ".pf-screen input[type=search]";
// The first letter of a search for "Tide Notes": it keeps the apps whose name or ids hold a "t".
const KEYSTROKE = "t";
// The layouts draw only the cards and rows in and near the view: once scrolled to them, at least
// this many are drawn.
const DRAWN_IN_VIEW = 12;

let browser: Browser;
let server: StaticServer;
let workspace: BenchWorkspace;

beforeAll(async () => {
  if (!existsSync(resolve(DIST, "index.html"))) throw new Error("dist/ holds no build: run `npm run build` first");
  [browser, server] = await Promise.all([launch_chromium(), serve_dist()]);
  workspace = bench_workspace(APPS);
});

afterAll(async () => {
  await Promise.all([browser?.close(), server?.close()]);
});

interface RunTimings {
  hand_over: FrameTiming;
  config_read: FrameTiming;
  keystroke: FrameTiming;
  search_applied: FrameTiming;
  scroll: FrameTiming;
  /** Where the hand-over's main-thread time went, in a run traced for it (tracing slows a run down). */
  costs: MainThreadCosts | null;
}

async function run_once({ layout, list, selector }: (typeof LAYOUTS)[number], traced = false): Promise<RunTimings> {
  const session = await open_session(browser, { host: workspace.host });
  try {
    await session.context.addInitScript(keep_page_clock);
    await session.context.clock.setFixedTime(CLOCK_START);
    await session.context.addInitScript(
      ([key, value]) => localStorage.setItem(key, value),
      [PORTFOLIO_PREFS_KEY, JSON.stringify({ layout })] as const,
    );
    await session.page.setViewportSize(VIEWPORT);
    await session.page.goto(`${server.origin}/index.html`);
    await session.page.waitForSelector(".pf-screen");
    await calls_quiet(session);
    if (traced) await browser.startTracing(session.page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
    const hand_over = await session.page.evaluate(time_change, {
      change: { settle: "projects_list", value: workspace.projects },
      selector: list,
      count: 1,
    });
    const costs = traced ? main_thread_costs((await browser.stopTracing()).toString("utf8")) : null;
    await calls_quiet(session);
    const answer_config: TimedChange = { change: { settle: "portfolio_status", value: workspace.config }, selector };
    const config_read = await session.page.evaluate(time_change, answer_config);
    await calls_quiet(session);
    // One types into a search box already in view and focused: focusing it below the window scrolls
    // the screen area smoothly, over frames of its own that are not the keystroke's.
    await session.page.focus(SEARCH_BOX);
    await calls_quiet(session);
    const typed = { type: KEYSTROKE, into: SEARCH_BOX };
    const keystroke = await session.page.evaluate(time_change, { change: typed, selector, next_frame: true });
    await calls_quiet(session);
    // The box emptied shows every app again at once; the same letter typed again is timed to the
    // list that the search leaves, drawn once the typing pauses.
    await session.page.fill(SEARCH_BOX, "");
    await calls_quiet(session);
    const search_applied = await session.page.evaluate(time_change, { change: typed, selector });
    await calls_quiet(session);
    // The cards in view may be drawn already (the window reaches a view's height past the view and
    // moves only once the view comes near its edge): then the next frame is the one timed.
    const scroll = await session.page.evaluate(time_change, { change: { scroll: "#content", to: list }, selector, count: DRAWN_IN_VIEW, next_frame: true });
    if (session.console_errors.length > 0) throw new Error(`the page reported errors: ${session.console_errors.join("\n")}`);
    return { hand_over, config_read, keystroke, search_applied, scroll, costs };
  } finally {
    await session.close();
  }
}

function format_costs(costs: MainThreadCosts | null): string {
  if (!costs) return "";
  const ms = (value: number) => `${value.toFixed(0)} ms`;
  return [ms(costs.script), ms(costs.style), ms(costs.layout), ms(costs.paint), costs.elements, costs.layout_objects].join(" | ");
}

describe(`the portfolio of ${APPS} apps`, () => {
  it(`is drawn and searched (${RUNS} runs a layout)`, async () => {
    const lines = [
      `| layout | hand-over to next frame | of it, script until committed | config read to next frame | of it, script | keystroke to next frame | of it, script | keystroke to the searched list drawn (pause included) | of it, until committed | drawn after the search | scrolled to the list, to the frame that draws it | of it, script |`,
      "|---|---|---|---|---|---|---|---|---|---|---|---|",
    ];
    const costs = ["| layout | script | style | layout | paint | elements styled | layout objects |", "|---|---|---|---|---|---|---|"];
    for (const entry of LAYOUTS) {
      const { layout } = entry;
      await run_once(entry);
      const runs: RunTimings[] = [];
      for (let run = 0; run < RUNS; run++) runs.push(await run_once(entry));
      const of = (pick: (run: RunTimings) => number) => summary(runs.map(pick));
      const shown = [...new Set(runs.map(({ search_applied }) => search_applied.matched))].join(", ");
      lines.push(
        `| ${layout} | ${of((run) => run.hand_over.drawn)} | ${of((run) => run.hand_over.committed)} | ${of((run) => run.config_read.drawn)} | ${of((run) => run.config_read.committed)} | ${of((run) => run.keystroke.drawn)} | ${of((run) => run.keystroke.committed)} | ${of((run) => run.search_applied.drawn)} | ${of((run) => run.search_applied.committed)} | ${shown} | ${of((run) => run.scroll.drawn)} | ${of((run) => run.scroll.committed)} |`,
      );
      console.log(`${layout}: ${JSON.stringify(runs)}`);
      costs.push(`| ${layout} | ${format_costs((await run_once(entry, true)).costs)} |`);
    }
    console.log(`medians of ${RUNS} runs (fastest–slowest):\n${lines.join("\n")}`);
    console.log(`the hand-over's main thread, one traced run a layout:\n${costs.join("\n")}`);
  });
});
