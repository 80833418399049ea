// The app screen's tabs over tool answers of 5,000-element lists or mebibyte texts, in Debian's
// chromium under the scripted host, on the built main page (dist/). The answers of one folder app
// are grown inside the page (see e2e/support/damaged_answers.ts); each tab is opened once so the
// grown answers are made and kept, then the releases tab, then the tab again, timed on a Chromium
// trace of that visit: from the route to the end of the last long task (over 50 ms) the visit
// caused, or to the tab's panel when no task ran that long, and the longest task. The budget:
// settled within 1 s, no task over 200 ms.
// Not part of any test suite. Run by hand in frontend/, after `npm run build`:
//   npx vitest run --config tooling/page_bench.config.ts tooling/big_answers.page-bench.ts
// FQ_BENCH_TABS and FQ_BENCH_KINDS (comma-separated) time only those tabs and answers;
// FQ_BENCH_PROFILE=<folder> also writes a CPU profile of each timed visit there (<kind>-<tab>.cpuprofile,
// for the browser's performance panel; build with `npx vite build --minify false` to read its names)
// and prints where the visit's main-thread time went.
import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab } from "../e2e/support/app_tab_page";
import { calls_settled } from "../e2e/support/browser";
import { grown_answers_script, type Damage } from "../e2e/support/damaged_answers";
import { folder_editable } from "../e2e/support/folder_editable";
import { use_page_suite } from "../e2e/support/page_suite";
import { main_thread_costs } from "./trace_costs";

const suite = use_page_suite();
const chosen = <T extends string>(all: readonly T[], wanted: string | undefined): readonly T[] =>
  wanted ? all.filter((name) => wanted.split(",").includes(name)) : all;
const TABS = chosen(["testflight", "appinfo", "prices", "games", "growth", "reviews", "listings", "art", "catalog", "health", "checks"], process.env.FQ_BENCH_TABS);
const KINDS = chosen<Damage>(["lists", "texts"], process.env.FQ_BENCH_KINDS);
const PROFILES = process.env.FQ_BENCH_PROFILE;

/** The marks the visit left in the trace and the page's main-thread tasks over 50 ms, in ms. */
interface TracedVisit {
  marks: Map<string, number>;
  long: { start: number; end: number }[];
}

interface TraceEvent {
  name: string;
  ph: string;
  ts: number;
  dur?: number;
  tid: number;
  args?: { data?: { message?: string } };
}

// The page's own clock is the test clock's fake one, and a long-task observer in the page missed
// tasks the trace shows: the visit is timed on the trace, between marks the page writes into it.
function traced_visit(trace: Buffer): TracedVisit {
  const events = (JSON.parse(trace.toString()) as { traceEvents: TraceEvent[] }).traceEvents;
  const marks = new Map<string, number>();
  for (const event of events) if (event.name === "TimeStamp" && event.args?.data?.message) marks.set(event.args.data.message, event.ts / 1000);
  const main = events.find((event) => event.name === "UpdateLayoutTree")?.tid;
  const long = events
    .filter((event) => event.tid === main && event.ph === "X" && event.name === "RunTask" && (event.dur ?? 0) > 50_000)
    .map((event) => ({ start: event.ts / 1000, end: (event.ts + (event.dur ?? 0)) / 1000 }));
  return { marks, long };
}

/** Starts the page's CPU profiler; the returned function stops it and writes the profile. */
async function cpu_profile(page: Page, file: string): Promise<() => Promise<void>> {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
  await cdp.send("Profiler.start");
  return async () => {
    const { profile } = await cdp.send("Profiler.stop");
    await mkdir(PROFILES!, { recursive: true });
    await writeFile(join(PROFILES!, file), JSON.stringify(profile));
    await cdp.detach();
  };
}

/** A visit of the tab; timed (and profiled) when `timed_as` names the answers' kind. */
async function visit(page: Page, target: string, tab: string, timed_as = ""): Promise<{ settled: number; longest: number }> {
  const timed = timed_as !== "";
  const stop_profile = timed && PROFILES ? await cpu_profile(page, `${timed_as}-${tab}.cpuprofile`) : undefined;
  if (timed) await suite.browser.startTracing(page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
  await page.evaluate(() => console.timeStamp("fq-route"));
  await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: target, tab }));
  await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`, { timeout: 120_000 });
  await page.evaluate(() => console.timeStamp("fq-shown"));
  await calls_settled(suite.session!);
  if (!timed) return { settled: 0, longest: 0 };
  const trace = await suite.browser.stopTracing();
  const { marks, long } = traced_visit(trace);
  if (stop_profile) {
    await stop_profile();
    console.log(timed_as, tab, JSON.stringify(main_thread_costs(trace.toString("utf8"))));
  }
  const from = marks.get("fq-route") ?? Number.NaN;
  const tasks = long.filter(({ end }) => end > from);
  const last_end = Math.max(marks.get("fq-shown") ?? Number.NaN, ...tasks.map(({ end }) => end));
  return { settled: last_end - from, longest: Math.max(0, ...tasks.map(({ start, end }) => end - Math.max(start, from))) };
}

describe("the app screen's tabs over grown answers", () => {
  it.each(KINDS)("settle on a second visit (%s)", async (kind) => {
    const target = app_id(suite.fixture, "star-run", "folder");
    const page = await open_app_tab(suite, {
      appId: target,
      tab: "releases",
      calls: [{ match: [target, "project.editable"], outcome: { value: folder_editable(suite.fixture, target) } }],
      init_scripts: [grown_answers_script({ target, kinds: [kind] })],
      // The scripted host's log in session storage is rewritten whole at each call: kept in memory, it
      // costs the page nothing the real host would not.
      edit_host: (host) => {
        host.persistLog = false;
      },
    });
    page.setDefaultTimeout(120_000);
    const rows: string[] = [];
    for (const tab of TABS) {
      await visit(page, target, tab);
      await visit(page, target, "releases");
      const { settled, longest } = await visit(page, target, tab, kind);
      rows.push(`| ${kind} | ${tab} | ${settled.toFixed(0)} ms | ${longest.toFixed(0)} ms |`);
    }
    console.log(["| answers | tab | settled | longest task |", "|---|---|---|---|", ...rows].join("\n"));
    expect(rows).toHaveLength(TABS.length);
  }, 1_200_000);
});
