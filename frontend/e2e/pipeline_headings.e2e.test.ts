// The release pipeline's stage headings in Turkish, where they are longest: at the window's first
// size (1200 x 780) on the portfolio's cards and in the app screen's hero, and on the cards at
// every window width, where a card may be narrow.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_main_page, open_side_app } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

interface PipelineLayout {
  /** Each stage heading whose text is wider than its column. */
  overflowing: string[];
  /** Each pair of neighbouring headings that touch or overlap. */
  touching: string[];
  /** Each store row whose cells do not start under their headings. */
  misaligned: string[];
}

/** How every shown pipeline lays its headings and cells out. */
function pipeline_layouts(page: Page): Promise<PipelineLayout[]> {
  return page.locator(".pipeline").evaluateAll((pipelines) =>
    pipelines.map((pipeline) => {
      const headings = [...pipeline.querySelectorAll<HTMLElement>(".pipe-head .pipe-stage")];
      const edges = headings.map((heading) => heading.getBoundingClientRect());
      const text = (index: number) => headings[index]?.textContent ?? "";
      return {
        overflowing: headings.filter((heading) => heading.scrollWidth > heading.clientWidth).map((heading) => heading.textContent ?? ""),
        touching: edges.slice(1).flatMap((edge, index) => (edge.left <= edges[index]!.right ? [`${text(index)} | ${text(index + 1)}`] : [])),
        misaligned: [...pipeline.querySelectorAll<HTMLElement>(".pipe-track")].flatMap((track) => {
          const cells = [...track.querySelectorAll(".pipe-cell")].map((cell) => Math.round(cell.getBoundingClientRect().left));
          return cells.every((left, index) => left === Math.round(edges[index]?.left ?? NaN)) ? [] : [track.getAttribute("aria-label") ?? ""];
        }),
      };
    }),
  );
}

const TIDY: PipelineLayout = { overflowing: [], touching: [], misaligned: [] };

describe("stage headings in Turkish at 1200 x 780", () => {
  it.each([
    ["the portfolio's cards", async (page: Page) => void (await page.waitForSelector(".pf-card .pipeline"))],
    ["the app screen's hero", (page: Page) => open_side_app(page, "Star Run")],
  ])("stay readable and apart on %s, with the cells under them", async (_where, show) => {
    const page = await open_main_page(suite, { lang: "tr", viewport: { width: 1200, height: 780 } });
    await show(page);
    const layouts = await pipeline_layouts(page);
    expect(layouts.length).toBeGreaterThan(0);
    expect(await page.locator(".pipe-head .pipe-stage").first().textContent()).toBe("Derleme");
    expect(layouts).toEqual(layouts.map(() => TIDY));
  });
});

/** The space between neighbouring headings' words, and how far each card's pipeline reaches past the card's padding. */
function card_spacing(page: Page): Promise<{ gaps: number[]; past_card: number }[]> {
  return page.locator(".pf-card .pipeline").evaluateAll((pipelines) =>
    pipelines.map((pipeline) => {
      const words = [...pipeline.querySelectorAll(".pipe-head .pipe-stage")].map((heading) => {
        const text = document.createRange();
        text.selectNodeContents(heading);
        return text.getBoundingClientRect();
      });
      const card = pipeline.closest(".pf-card")!;
      const inner_right = card.getBoundingClientRect().right - parseFloat(getComputedStyle(card).paddingRight) - parseFloat(getComputedStyle(card).borderRightWidth);
      return {
        gaps: words.slice(1).map((word, index) => Math.round(word.left - words[index]!.right)),
        past_card: Math.max(0, Math.round(pipeline.getBoundingClientRect().right - inner_right)),
      };
    }),
  );
}

// A space of a few pixels between capitals read as one long word; a card narrower than its
// pipeline cut the last stage and the version off.
const APART_PX = 8;

describe("stage headings in Turkish on the portfolio's cards", () => {
  it.each([880, 1000, 1200, 1440, 1920])("stand apart inside the card at a window %i px wide", async (width) => {
    const page = await open_main_page(suite, { lang: "tr", viewport: { width, height: 780 } });
    await page.waitForSelector(".pf-card .pipeline");
    const cards = await card_spacing(page);
    expect(cards.length).toBeGreaterThan(0);
    for (const card of cards) {
      expect(card.past_card).toBe(0);
      expect(Math.min(...card.gaps)).toBeGreaterThanOrEqual(APART_PX);
    }
  });
});
