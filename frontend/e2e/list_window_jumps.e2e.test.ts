// Every list drawn a window at a time, long enough to be windowed, under jumps of its view: past the
// list, to its far end and back, and to a far item by key where the list has keys. After each the
// page still answers, the view shows what the jump aimed at with the rows in it drawn, and the window
// stands still after a handful of moves. Rows of two heights (a name that wraps) are what made the
// window measure, move and measure again without end.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { SETTINGS_SECTIONS } from "../src/screens/settings/settings_sections";
import { bench_workspace } from "../tooling/bench_workspace";
import { answers_within, expect_target_at_top, move_view, settled_view, watch_list, type SettledView, type ViewMove } from "./support/list_window_watch";
import { open_grown_tab, open_pairing, open_portfolio } from "./support/long_list_pages";
import { use_page_suite } from "./support/page_suite";
import { slow_rate } from "./support/slow_pages";

const suite = use_page_suite();

// Growing the tool answers inside the page takes its own time on a busy machine.
const DRAWN_WITHIN_MS = 60_000 * slow_rate();
// A page held by a script never runs its next frame; a busy machine's page runs it late, the frame
// after a jump into thousands of rows seconds late. Only a hold lasts as long as this.
const ANSWERS_WITHIN_MS = DRAWN_WITHIN_MS;
/** Window moves a jump may take to settle: the lines in view, the margins, a measured height or two. */
const HANDFUL = 6;

const workspace = bench_workspace(240);

/** Moves the view, then checks that the page answers and the window settles on what the move aimed at. */
async function jump(page: Page, list: string, move: ViewMove): Promise<SettledView> {
  await watch_list(page, list);
  await move_view(page, list, move);
  expect(await answers_within(page, ANSWERS_WITHIN_MS), `the page answers after a jump ${move.kind}`).toBe(true);
  const view = await settled_view(page, list);
  expect(view.gapsInView, `rows not drawn in view after a jump ${move.kind}`).toBe(0);
  expect(view.moves, `window moves after a jump ${move.kind}`).toBeLessThanOrEqual(HANDFUL);
  return view;
}

/** Past the list when anything follows it in its box, to its box's end, and back to its start. */
async function jump_around(page: Page, list: string, past: boolean): Promise<void> {
  if (past) {
    const view = await jump(page, list, { kind: "past" });
    expect(view.targetTop).not.toBeNull();
    expect_target_at_top(view);
  }
  expect((await jump(page, list, { kind: "end" })).atEnd).toBe(true);
  expect((await jump(page, list, { kind: "start" })).atTop).toBe(true);
}

describe.each<{ name: string; open: () => Promise<Page>; lists: { list: string; past: boolean }[] }>([
  { name: "the pairing table", open: () => open_pairing(suite, 106), lists: [{ list: ".set-pair-table tbody", past: true }] },
  { name: "the portfolio's table", open: () => open_portfolio(suite, workspace, "table"), lists: [{ list: ".pf-table tbody", past: true }] },
  { name: "the portfolio's cards", open: () => open_portfolio(suite, workspace, "cards"), lists: [{ list: ".pf-card-grid", past: true }] },
  { name: "the side bar's groups", open: () => open_portfolio(suite, workspace, "cards"), lists: [{ list: ".side-apps", past: true }] },
  {
    name: "app info's lists",
    open: () => open_grown_tab(suite, "appinfo"),
    lists: [
      { list: ".decl-types tbody", past: true },
      { list: ".decl-privacy tbody", past: true },
      { list: ".decl-questions", past: true },
    ],
  },
  { name: "growth's table", open: () => open_grown_tab(suite, "growth"), lists: [{ list: ".gr-ppo tbody", past: true }] },
  { name: "game services' items", open: () => open_grown_tab(suite, "games"), lists: [{ list: ".games-items tbody", past: true }] },
  { name: "the reviews inbox", open: () => open_grown_tab(suite, "reviews"), lists: [{ list: ".rv-inbox", past: false }] },
])("$name", ({ open, lists }) => {
  it("settles on what a jump past it, to its end and back aims at, the rows in view drawn", async () => {
    const page = await open();
    for (const { list, past } of lists) {
      await page.locator(`${list} > :not(.line-gap)`).first().waitFor({ timeout: DRAWN_WITHIN_MS });
      await jump_around(page, list, past);
    }
    expect(suite.session?.console_errors).toEqual([]);
  });
});

describe("app info's lists in one box", () => {
  it("keeps what the view shows past them when two of them above it grow at once", async () => {
    const page = await open_grown_tab(suite, "appinfo");
    const last = ".decl-privacy tbody";
    await page.locator(`${last} > :not(.line-gap)`).first().waitFor({ timeout: DRAWN_WITHIN_MS });
    const before = await jump(page, last, { kind: "past" });
    await watch_list(page, last);
    // Each grows by itself (a picture come in a row out of view) in the same frame: the one whose view is
    // set right first scrolls the box, which the other must not take for a scroll that set out.
    await page.evaluate(() => {
      for (const list of [".decl-questions", ".decl-types tbody"]) {
        const gap = document.querySelector<HTMLElement>(`${list} > .line-gap`)!;
        gap.style.height = `${gap.offsetHeight + 40}px`;
      }
    });
    const view = await settled_view(page, last);
    expect(Math.abs(view.targetTop! - before.targetTop!)).toBeLessThan(2);
  });
});

describe("the settings screen over a long pairing table", () => {
  const table = ".set-pair-table tbody";
  const section_button = (page: Page, name: string) => page.getByRole("navigation", { name: "Settings sections" }).getByRole("button", { name });

  it("lands a side-list jump on its section past the table and back, the view still once there", async () => {
    const page = await open_pairing(suite, 106);
    for (const [name, section] of [
      ["Notifications", "#set-notifications"],
      ["Studios & accounts", "#set-studios"],
    ] as const) {
      await watch_list(page, table);
      await section_button(page, name).click();
      expect(await answers_within(page, ANSWERS_WITHIN_MS), `the page answers after the jump to ${name}`).toBe(true);
      // A smooth scroll moves the window at every frame on its way; it has to stop and land.
      const view = await settled_view(page, table, section);
      expect(Math.abs(view.targetTop!), `${name} at the view's top`).toBeLessThan(2);
      expect(view.gapsInView).toBe(0);
    }
  });

  it("lands a heading a script scrolls to past the table at the view's top, a row in view grown just before", async () => {
    const page = await open_pairing(suite, 106);
    await page.locator(".set-pair-table").evaluate((element) => element.scrollIntoView({ block: "start", behavior: "instant" }));
    await settled_view(page, table);
    await watch_list(page, table);
    // The row grows (a name that wraps anew, a picture come) and the script scrolls before the next frame.
    await page.locator(table).evaluate((list) => {
      const row = list.querySelector<HTMLElement>(":scope > tr:not(.line-gap)")!;
      row.style.height = `${row.offsetHeight + 40}px`;
      document.getElementById("set-notifications")!.scrollIntoView({ block: "start", behavior: "instant" });
    });
    expect_target_at_top(await settled_view(page, table, "#set-notifications"));
  });

  it("ends a fast run of side-list clicks on the last one clicked, at the view's top and marked", async () => {
    const page = await open_pairing(suite, 500);
    const ids = SETTINGS_SECTIONS.map((section) => section.id);
    // Clicks across the table and back, each 60 to 120 ms after the one before, as a hurried person's.
    for (const run of [
      ["studios", "notifications", "refresh", "dependencies"],
      ["notifications", "studios", "refresh", "appearance"],
      ["studios", "cli", "cache"],
      ["dependencies", "studios", "notifications"],
      ["appearance", "pairing", "shortcuts", "refresh", "notifications"],
    ] as const) {
      await page.evaluate(
        (indices) =>
          new Promise<void>((done) => {
            const buttons = document.querySelectorAll<HTMLButtonElement>(".set-nav-btn");
            const click = (at: number) => {
              buttons[indices[at]!]?.click();
              if (at + 1 < indices.length) setTimeout(() => click(at + 1), 60 + 30 * (at % 3));
              else done();
            };
            click(0);
          }),
        run.map((id) => ids.indexOf(id)),
      );
      const last = run[run.length - 1]!;
      const view = await settled_view(page, table, `#set-${last}`);
      expect_target_at_top(view, run.join(" → "));
      await expect.poll(() => page.locator(".set-nav-btn[aria-current='true']").textContent(), { message: run.join(" → ") }).toBe(await page.locator(`#set-${last} .ds-sec-title`).textContent());
    }
  });

  it("follows End, Home and Page Down on the screen's keys, the rows in view drawn", async () => {
    const page = await open_pairing(suite, 106);
    await page.getByRole("button", { name: "Open the list" }).focus();
    for (const [key, edge] of [
      ["End", "atEnd"],
      ["Home", "atTop"],
      ["PageDown", null],
      ["PageDown", null],
    ] as const) {
      await watch_list(page, table);
      await page.keyboard.press(key);
      expect(await answers_within(page, ANSWERS_WITHIN_MS), `the page answers after ${key}`).toBe(true);
      const view = await settled_view(page, table);
      if (edge) expect(view[edge], key).toBe(true);
      expect(view.gapsInView, `rows not drawn in view after ${key}`).toBe(0);
    }
  });
});
