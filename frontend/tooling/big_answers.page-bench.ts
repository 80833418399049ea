// The app screen's tabs over tool answers of 5,000-element lists or mebibyte texts, in Debian's
// chromium under the scripted host, on the built main page (dist/). The answers of one folder app
// are grown inside the page (see e2e/support/damaged_answers.ts); each tab is opened once so the
// grown answers are made and kept, then the releases tab, then the tab again, timed: from the route
// to the end of the last long task (over 50 ms) the visit caused, or to the tab's panel when no task
// ran that long, and the longest task. The budget: settled within 1 s, no task over 200 ms.
// Not part of any test suite. Run by hand in frontend/, after `npm run build`:
//   npx vitest run --config tooling/page_bench.config.ts tooling/big_answers.page-bench.ts
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab } from "../e2e/support/app_tab_page";
import { calls_settled } from "../e2e/support/browser";
import { grown_answers_script, type Damage } from "../e2e/support/damaged_answers";
import { folder_editable } from "../e2e/support/folder_editable";
import { use_page_suite } from "../e2e/support/page_suite";

const suite = use_page_suite();
const TABS = ["testflight", "appinfo", "prices", "games", "growth", "reviews", "listings", "art", "catalog", "health", "checks"] as const;
const KINDS: readonly Damage[] = ["lists", "texts"];

const record_long_tasks = () => {
  const tasks: { start: number; end: number }[] = [];
  (globalThis as { __FQ_LONG_TASKS__?: typeof tasks }).__FQ_LONG_TASKS__ = tasks;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) tasks.push({ start: entry.startTime, end: entry.startTime + entry.duration });
  }).observe({ type: "longtask", buffered: true });
};

async function visit(page: Page, target: string, tab: string): Promise<{ settled: number; longest: number }> {
  const from = await page.evaluate(() => performance.now());
  await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: target, tab }));
  await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`, { timeout: 120_000 });
  const shown = await page.evaluate(() => performance.now());
  await calls_settled(suite.session!);
  const tasks = (await page.evaluate(() => (globalThis as { __FQ_LONG_TASKS__?: { start: number; end: number }[] }).__FQ_LONG_TASKS__ ?? [])).filter(
    ({ start }) => start >= from,
  );
  const last_end = Math.max(shown, ...tasks.map(({ end }) => end));
  return { settled: last_end - from, longest: Math.max(0, ...tasks.map(({ start, end }) => end - start)) };
}

describe("the app screen's tabs over grown answers", () => {
  it.each(KINDS)("settle on a second visit (%s)", async (kind) => {
    const target = app_id(suite.fixture, "star-run", "folder");
    const page = await open_app_tab(suite, {
      appId: target,
      tab: "releases",
      calls: [{ match: [target, "project.editable"], outcome: { value: folder_editable(suite.fixture, target) } }],
      init_scripts: [grown_answers_script({ target, kinds: [kind] }), `(${record_long_tasks.toString()})()`],
    });
    page.setDefaultTimeout(120_000);
    const rows: string[] = [];
    for (const tab of TABS) {
      await visit(page, target, tab);
      await visit(page, target, "releases");
      const { settled, longest } = await visit(page, target, tab);
      rows.push(`| ${kind} | ${tab} | ${settled.toFixed(0)} ms | ${longest.toFixed(0)} ms |`);
    }
    console.log(["| answers | tab | settled | longest task |", "|---|---|---|---|", ...rows].join("\n"));
    expect(rows).toHaveLength(TABS.length);
  }, 1_200_000);
});
