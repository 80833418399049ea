// A workspace of more apps than fit in the window: the portfolio's cards and table rows and the
// side bar's rows are drawn only in and near the view, yet scrolling shows them and the keyboard
// reaches every one of them, across the studio groups too.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { bench_workspace } from "../tooling/bench_workspace";
import { PORTFOLIO_PREFS_KEY } from "../src/screens/portfolio/portfolio_prefs";
import { CLOCK_START, open_session } from "./support/browser";
import { use_page_suite } from "./support/page_suite";

const APPS = 60;

const suite = use_page_suite();
const workspace = bench_workspace(APPS);

async function open_portfolio(layout: "cards" | "table"): Promise<Page> {
  suite.session = await open_session(suite.browser, { host: workspace.host });
  await suite.session.context.clock.setFixedTime(CLOCK_START);
  await suite.session.context.addInitScript(([key, value]) => localStorage.setItem(key, value), [PORTFOLIO_PREFS_KEY, JSON.stringify({ layout })] as const);
  await suite.session.page.setViewportSize({ width: 1280, height: 600 });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector(".pf-screen");
  // The folder list is held by the workspace's host until answered here.
  await expect.poll(() => suite.session?.settle("projects_list", { value: workspace.projects })).toBe(true);
  await suite.session.page.waitForSelector(layout === "cards" ? ".pf-card-grid" : ".pf-table tbody");
  return suite.session.page;
}

/** Scrolls the screen area until the element's top edge is at its top edge. */
const scroll_to = (page: Page, selector: string) =>
  page.evaluate((target) => {
    const box = document.getElementById("content");
    const element = document.querySelector(target);
    if (!box || !element) throw new Error(`no ${target}`);
    box.scrollTo({ top: box.scrollTop + element.getBoundingClientRect().top - box.getBoundingClientRect().top, behavior: "instant" });
  }, selector);

describe.each([
  { layout: "cards" as const, list: ".pf-card-grid", item: ".pf-card", name: ".pf-card-name" },
  { layout: "table" as const, list: ".pf-table tbody", item: ".pf-row", name: ".pf-row-name" },
])("the $layout of many apps", ({ layout, list, item, name }) => {
  // Tab walks through hundreds of apps: minutes on a busy machine, hence its own limit.
  it("draws the items in view once scrolled to them, and Tab walks through every app", async () => {
    const page = await open_portfolio(layout);
    await scroll_to(page, list);
    await expect.poll(() => page.locator(item).count()).toBeGreaterThan(3);
    expect(await page.locator(item).count()).toBeLessThan(APPS);

    await page.focus(name);
    const walked: string[] = [];
    for (let step = 0; step < APPS * 3; step++) {
      const app = await page.evaluate(() => document.activeElement?.closest("[data-key]")?.getAttribute("data-key") ?? null);
      if (app === null) break;
      if (walked[walked.length - 1] !== app) walked.push(app);
      await page.keyboard.press("Tab");
    }
    expect(new Set(walked).size).toBe(walked.length);
    expect(walked).toHaveLength(APPS);
    expect(suite.session?.console_errors).toEqual([]);
  }, 300_000);

  it("draws the items just below the view again soon after a search changes them", async () => {
    const page = await open_portfolio(layout);
    await page.focus(".pf-screen input[type=search]");
    await scroll_to(page, list);
    // Drawn though out of sight, so that a quick scroll finds them: in the view's height below its
    // bottom edge (a list's first and last items, always drawn, make at most two there).
    const below_view = () =>
      page.locator(item).evaluateAll((items) => {
        const view = document.getElementById("content")?.getBoundingClientRect();
        const below = (top: number) => view !== undefined && top >= view.bottom && top < view.bottom + view.height;
        return items.filter((element) => below(element.getBoundingClientRect().top)).length;
      });
    await expect.poll(below_view).toBeGreaterThan(2);
    // A letter that leaves about two apps of three.
    await page.keyboard.type("t");
    await expect.poll(below_view).toBeGreaterThan(2);
    expect(suite.session?.console_errors).toEqual([]);
  });
});

describe("the side bar of many apps", () => {
  it("draws the rows in its view and the rest as it scrolls", async () => {
    const page = await open_portfolio("cards");
    await expect.poll(() => page.locator(".side-app").count()).toBeGreaterThan(3);
    const first = await page.locator(".side-app").count();
    expect(first).toBeLessThan(APPS);
    // The rows just below the side bar's view come a frame after those in it, out of sight but there
    // for a quick scroll (the list's last row, always drawn, makes at most one of them).
    const below_view = () =>
      page.locator(".side-app").evaluateAll((rows) => {
        const view = document.querySelector(".side-list")?.getBoundingClientRect();
        const below = (top: number) => view !== undefined && top >= view.bottom && top < view.bottom + view.height;
        return rows.filter((row) => below(row.getBoundingClientRect().top)).length;
      });
    await expect.poll(below_view).toBeGreaterThan(1);
    const drawn = () => page.locator(".side-app").evaluateAll((rows) => rows.map((row) => row.getAttribute("data-key")));
    const before = new Set(await drawn());
    await page.locator(".side-list").evaluate((box) => box.scrollTo({ top: box.scrollHeight / 2, behavior: "instant" }));
    await expect.poll(async () => (await drawn()).filter((key) => !before.has(key)).length).toBeGreaterThan(3);
    expect(await page.locator(".side-app").count()).toBeLessThan(APPS);
  });
});
