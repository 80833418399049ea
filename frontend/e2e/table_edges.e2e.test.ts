// Tables wider than their box at the window's first size (1200 x 780): the scroll bar is at the
// table's foot, below the fold, so the box's edge is shaded where columns lie out of view, from the
// top of the table on, and the shade moves to the other edge once the table is scrolled to its end.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { PORTFOLIO_PREFS_KEY } from "../src/screens/portfolio/portfolio_prefs";
import { open_main_page, open_side_app } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();
const WINDOW = { width: 1200, height: 780 };

interface Edges {
  /** Pixels of the table out of view. */
  hidden: number;
  start: boolean;
  end: boolean;
}

/** Which of the box's edge cues show, each only if it is in the window, and how much of the table is hidden. */
function edges(page: Page, box: string): Promise<Edges> {
  return page.locator(box).evaluate((element, window_size) => {
    const shown = (cue: Element | null) => {
      if (!cue || cue.getAttribute("aria-hidden") !== "true") return false;
      const style = getComputedStyle(cue);
      const rect = cue.getBoundingClientRect();
      const in_window = rect.top < window_size.height && rect.bottom > 0 && rect.left >= 0 && rect.right <= window_size.width;
      return style.display !== "none" && style.visibility === "visible" && Number(style.opacity) > 0.5 && rect.width > 0 && in_window;
    };
    const cue = (edge: string) => element.parentElement?.querySelector(`:scope > .table-cue-${edge}`) ?? null;
    return { hidden: element.scrollWidth - element.clientWidth, start: shown(cue("start")), end: shown(cue("end")) };
  }, WINDOW);
}

const scroll_to = (page: Page, box: string, left: number) =>
  page.locator(box).evaluate((element, to) => void (element.scrollLeft = to === Infinity ? element.scrollWidth : to), left);

type Lang = "en" | "tr";
type Theme = "light" | "dark";

/** The portfolio in its table layout: the screen a window opens on. */
async function portfolio_table(lang: Lang, theme: Theme): Promise<Page> {
  const page = await open_main_page(suite, { lang, theme, viewport: WINDOW, storage: { [PORTFOLIO_PREFS_KEY]: JSON.stringify({ layout: "table" }) } });
  await page.waitForSelector(".pf-table-wrap .pf-row");
  return page;
}

/** Pocket Ledger's prices per product, scrolled to, as the table lies below the fold. */
async function pocket_ledger_prices(lang: Lang, theme: Theme): Promise<Page> {
  const page = await open_main_page(suite, { lang, theme, viewport: WINDOW });
  await open_side_app(page, "Pocket Ledger");
  await page.keyboard.press("3");
  // The revenue section's second view: prices, named in the page's language.
  await page.locator(".section-views .section-view").nth(1).click();
  await page.locator(".price-matrix tbody tr").first().scrollIntoViewIfNeeded();
  return page;
}

describe("a table wider than its box at 1200 x 780", () => {
  it.each([
    ["the portfolio's table", "English", "en", "light", portfolio_table, ".pf-table-wrap"],
    ["the portfolio's table", "Turkish", "tr", "dark", portfolio_table, ".pf-table-wrap"],
    ["Pocket Ledger's prices", "English", "en", "dark", pocket_ledger_prices, ".rev-table-wrap:has(.price-matrix)"],
    ["Pocket Ledger's prices", "Turkish", "tr", "light", pocket_ledger_prices, ".rev-table-wrap:has(.price-matrix)"],
  ] as const)("%s in %s shows at its right edge that it scrolls, and at its left once scrolled to the end", async (_table, _language, lang, theme, open, box) => {
    const page = await open(lang, theme);
    await expect.poll(() => edges(page, box)).toMatchObject({ start: false, end: true });
    expect((await edges(page, box)).hidden).toBeGreaterThan(0);

    await scroll_to(page, box, Infinity);
    await expect.poll(() => edges(page, box)).toMatchObject({ start: true, end: false });
    await scroll_to(page, box, 0);
    await expect.poll(() => edges(page, box)).toMatchObject({ start: false, end: true });
  });
});
