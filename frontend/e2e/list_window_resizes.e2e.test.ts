// Long lists keep their place while the window changes size and the page its language: scrolled far
// into a list, the item first in view stays first in view at the smallest window, at a wide one and
// back at the usual one, and in the other language, its rows drawn; on the settings screen the side
// list marks the section in view all along. The window follows each size without a ResizeObserver
// loop, which the engine reports to the page as an error.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { bench_workspace } from "../tooling/bench_workspace";
import { expect_target_at_top, list_view, settled_view, window_errors, WINDOW_ERRORS_SCRIPT, type FirstInView } from "./support/list_window_watch";
import { open_grown_tab, open_pairing, open_portfolio, type LongListPageOptions } from "./support/long_list_pages";
import { use_page_suite } from "./support/page_suite";
import { slow_rate } from "./support/slow_pages";

const suite = use_page_suite();

// Growing the tool answers inside the page takes its own time on a busy machine.
const DRAWN_WITHIN_MS = 60_000 * slow_rate();
/** The smallest window the program allows, a wide one, and the one it opens with. */
const SIZES = [
  { width: 880, height: 560 },
  { width: 1920, height: 1080 },
  { width: 1200, height: 780 },
] as const;
const OPENS_AT = SIZES[2];
const workspace = bench_workspace(2_000);
const small_workspace = bench_workspace(240);
const PAIRING = ".set-pair-table tbody";

/** The side list's marked section and the section holding the list's first item in view, by their titles. */
function marked_and_shown(page: Page, list: string): Promise<{ marked: string; shown: string }> {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    const box = document.getElementById("content");
    const top = (box?.getBoundingClientRect().top ?? 0) + (box?.clientTop ?? 0);
    const first = [...(element?.children ?? [])].find((item) => !item.classList.contains("line-gap") && item.getBoundingClientRect().bottom > top + 1);
    const title = (node: Element | null | undefined) => node?.textContent?.trim() ?? "";
    return {
      marked: title(document.querySelector(".set-nav-btn[aria-current='true']")),
      shown: title(first?.closest(".set-block")?.querySelector(".ds-sec-title")),
    };
  }, list);
}

/** Switches to Turkish from the settings' Appearance section without scrolling to it, as a key or a script would. */
async function switch_to_turkish(page: Page, list: string): Promise<void> {
  await page.locator("#set-appearance").getByRole("button", { name: "Türkçe" }).dispatchEvent("click");
  await page.waitForSelector("html[lang='tr']");
  await page.locator(`${list} > :not(.line-gap)`).first().waitFor();
}

/** Waits for the list to stand still, its rows in view drawn, and names its first item in view. */
async function settled_first(page: Page, list: string, when: string): Promise<FirstInView | null> {
  const view = await settled_view(page, list);
  expect(view.gapsInView, `rows not drawn in view ${when}`).toBe(0);
  return list_view(page, list);
}

describe.each<{ name: string; open: (options: LongListPageOptions) => Promise<Page>; list: string; settings: boolean }>([
  { name: "a pairing table of 100 rows", open: (options) => open_pairing(suite, 100, options), list: PAIRING, settings: true },
  { name: "a pairing table of 500 rows", open: (options) => open_pairing(suite, 500, options), list: PAIRING, settings: true },
  { name: "the portfolio's table of 2,000 apps", open: (options) => open_portfolio(suite, workspace, "table", options), list: ".pf-table tbody", settings: false },
  { name: "the portfolio's cards of 2,000 apps", open: (options) => open_portfolio(suite, workspace, "cards", options), list: ".pf-card-grid", settings: false },
  { name: "the reviews inbox of 5,000 reviews", open: (options) => open_grown_tab(suite, "reviews", options), list: ".rv-inbox", settings: false },
])("$name", ({ open, list, settings }) => {
  it("keeps its first item in view through window sizes and a language switch", async () => {
    const page = await open({ viewport: OPENS_AT, init_scripts: [WINDOW_ERRORS_SCRIPT] });
    await page.locator(`${list} > :not(.line-gap)`).first().waitFor({ timeout: DRAWN_WITHIN_MS });
    await list_view(page, list, 0.7);
    const first = await settled_first(page, list, "once scrolled");
    expect(first?.name).toBeTruthy();
    const steps: [string, () => Promise<unknown>][] = SIZES.map((size) => [`at ${size.width}×${size.height}`, () => page.setViewportSize(size)]);
    // The language is chosen on the settings screen only.
    if (settings) steps.push(["in Turkish", () => switch_to_turkish(page, list)]);
    for (const [when, step] of steps) {
      await step();
      // In the first line in view: of a grid's cards, another may now begin that line.
      const now = await settled_first(page, list, when);
      const kept = await list_view(page, list, null, first!.name);
      expect(kept && now && Math.abs(kept.top - now.top) < 1, `${first?.name} first in view ${when}, not ${now?.name}`).toBe(true);
      if (settings) {
        const { marked, shown } = await marked_and_shown(page, list);
        expect(marked, `the section marked ${when}`).toBe(shown);
      }
    }
    expect(await window_errors(page)).toEqual([]);
  });
});

describe("a long list whose width changes while the window keeps its size", () => {
  // A side bar that opens or closes, a screen's column that grows: only the list's observer tells.
  it.each<{ name: string; open: () => Promise<Page>; list: string }>([
    { name: "the portfolio's cards", open: () => open_portfolio(suite, small_workspace, "cards", { init_scripts: [WINDOW_ERRORS_SCRIPT] }), list: ".pf-card-grid" },
    { name: "the pairing table", open: () => open_pairing(suite, 100, { init_scripts: [WINDOW_ERRORS_SCRIPT] }), list: PAIRING },
  ])("follows $name's width without a ResizeObserver loop", async ({ open, list }) => {
    const page = await open();
    await page.locator(`${list} > :not(.line-gap)`).first().waitFor();
    await list_view(page, list, 0.5);
    for (const width of [560, 900, 680, 1040, 760]) {
      await page.locator(list).first().evaluate((element, room) => {
        const holder = element.closest<HTMLElement>(".pf-screen, .set-body")!;
        holder.style.width = `${room}px`;
      }, width);
      await settled_view(page, list);
    }
    expect(await window_errors(page)).toEqual([]);
  });
});

describe("the settings screen over a long pairing table", () => {
  it("leaves a heading past the table that a script scrolls into view at the view's top, and marks it", async () => {
    for (const rows of [182, 500]) {
      const page = await open_pairing(suite, rows, { viewport: OPENS_AT });
      await page.locator(`${PAIRING} > :not(.line-gap)`).first().waitFor();
      await page.locator("#set-notifications").evaluate((heading) => heading.scrollIntoView({ block: "start", behavior: "instant" }));
      expect_target_at_top(await settled_view(page, PAIRING, "#set-notifications"), `${rows} rows`);
      await expect.poll(() => page.locator(".set-nav-btn[aria-current='true']").textContent()).toBe("Notifications");
      await suite.session?.close();
    }
  });

  it("keeps Appearance in view and marked when its language is switched there", async () => {
    const page = await open_pairing(suite, 500, { viewport: OPENS_AT });
    await page.getByRole("navigation", { name: "Settings sections" }).getByRole("button", { name: "Appearance" }).click();
    const appearance_top = () => page.locator("#set-appearance").evaluate((block) => block.getBoundingClientRect().top - document.getElementById("content")!.getBoundingClientRect().top);
    await expect.poll(async () => Math.abs(await appearance_top()) < 2, { message: "Appearance at the view's top after its side-list jump" }).toBe(true);
    await page.locator("#set-appearance").getByRole("button", { name: "Türkçe" }).click();
    await page.waitForSelector("html[lang='tr']");
    await settled_view(page, PAIRING);
    // The choice just made stays under the pointer, so its section stays in the view's upper third.
    const { top, bottom } = await page.locator("#set-appearance").evaluate((block) => {
      const view = document.getElementById("content")!.getBoundingClientRect();
      const place = block.getBoundingClientRect();
      return { top: place.top - view.top, bottom: place.bottom - view.top };
    });
    expect(bottom).toBeGreaterThan(0);
    expect(top).toBeLessThan(OPENS_AT.height / 3);
    const appearance = await page.locator("#set-appearance .ds-sec-title").textContent();
    expect(await page.locator(".set-nav-btn[aria-current='true']").textContent()).toBe(appearance);
  });

  it.each(["en", "tr"] as const)("gives every column of the table at least its heading's width in the window it opens with, in %s", async (lang) => {
    const page = await open_pairing(suite, 100, { viewport: OPENS_AT, lang });
    const columns = await page.locator(".set-pair-table th").evaluateAll((headings) =>
      headings.map((heading) => {
        // The heading's words on one line, as wide as they are set.
        const words = document.createElement("span");
        words.style.cssText = "position: absolute; white-space: nowrap";
        words.textContent = heading.querySelector(".visually-hidden") ? "" : (heading.textContent ?? "");
        heading.append(words);
        const needed = words.getBoundingClientRect().width;
        words.remove();
        const style = getComputedStyle(heading);
        const room = heading.clientWidth - Number.parseFloat(style.paddingLeft) - Number.parseFloat(style.paddingRight);
        return { heading: heading.textContent, room: Math.round(room), needed: Math.ceil(needed) };
      }),
    );
    for (const column of columns) expect(column.room, `the ${column.heading} column`).toBeGreaterThanOrEqual(column.needed);
  });

  // Too narrow for its columns, the table wraps each app's row rather than scroll sideways.
  it.each(["en", "tr"] as const)("wraps each row of the table within its box at the smallest window, in %s", async (lang) => {
    const page = await open_pairing(suite, 100, { viewport: SIZES[0], lang });
    await page.locator(`${PAIRING} > tr[data-key]`).first().waitFor();
    const fit = await page.locator(".set-pair-scroll").evaluate((box) => {
      const { left, right } = box.getBoundingClientRect();
      const controls = [...box.querySelectorAll("button, select")].map((control) => control.getBoundingClientRect());
      return { wide: box.scrollWidth, room: box.clientWidth, beyond: controls.filter((place) => place.left < left - 1 || place.right > right + 1).length, controls: controls.length };
    });
    expect(fit.wide).toBeLessThanOrEqual(fit.room);
    expect(fit.controls).toBeGreaterThan(0);
    expect(fit.beyond).toBe(0);
  });
});
