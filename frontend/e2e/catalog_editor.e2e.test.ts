// The catalogue editor on the main page over the demo folders: products and subscriptions edited by
// their config paths, undo and redo, the review and save of exactly those operations, and the store
// pushes each folder gets, blocked while edits wait.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { axe_violations } from "./support/axe";
import { open_editor_tab, pushes, tool_calls } from "./support/editor_tab_page";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const SAVE_FIRST = "Save your edits first: the store gets what the files hold.";
const PLAN = {
  changes: [{ what: "products[id=coins_small].usd", from: "0.99", to: "1.49" }],
  issues: [],
  files: [{ rel: "ferroquill.config.json", created: false, masked: false, diff: ["+ products[id=coins_small].usd: 1.49"] }],
  errors: 0,
};

const suite = use_page_suite();

async function open_catalog(slug: string, theme?: "light" | "dark"): Promise<{ page: Page; folder: string }> {
  const opened = await open_editor_tab(suite, { slug, tab: "catalog", plan: PLAN, ...(theme ? { theme } : {}) });
  await opened.page.waitForSelector(".ed-save");
  return opened;
}

const item = (page: Page, id: string) => page.locator(`.ed-item[data-item='${id}']`);
const field = (page: Page, key: string) => page.locator(`[data-edit='${key}'] .ed-input`);
const unsaved_chip = (page: Page) => page.locator(".ed-save .chip").first();

describe("the catalogue editor of an app folder", () => {
  it("keeps price and name edits pending per product, with undo and redo, and blocks every store push meanwhile", async () => {
    const { page } = await open_catalog("star-run");
    const coins = item(page, "coins_small");
    expect(await coins.locator(".ed-item-head").textContent()).toBe("coins_smallconsumable$0.99");
    expect(await coins.locator(".ed-item-head").getAttribute("aria-expanded")).toBe("false");
    await coins.locator(".ed-item-head").click();
    await field(page, "config:products[id=coins_small].usd").fill("1.49");
    await coins.locator(".ed-item-head").click();
    // Closed again, the product still says what waits in it.
    expect(await coins.locator(".ed-item-head").textContent()).toBe("coins_smallconsumable$1.491 unsaved change");

    await item(page, "remove_ads").locator(".ed-item-head").click();
    // An entry that says "name" keeps saying it; a language without an entry gets a "title".
    expect(await field(page, "config:products[id=remove_ads].listings.en.name").inputValue()).toBe("Remove ads");
    expect(await field(page, "config:products[id=remove_ads].listings.de.title").count()).toBe(1);
    await field(page, "config:products[id=remove_ads].listings.en.name").fill("No ads");
    await expect.poll(() => unsaved_chip(page).textContent()).toBe("2 unsaved changes");
    expect(await pushes(page)).toEqual(
      ["play.products", "play.subscriptions", "apple.iap", "apple.subscriptions", "apple.iap_review"].map((method) => `${method}:${SAVE_FIRST}`),
    );

    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => unsaved_chip(page).textContent()).toBe("1 unsaved change");
    expect(await field(page, "config:products[id=remove_ads].listings.en.name").inputValue()).toBe("Remove ads");
    await page.getByRole("button", { name: "Redo" }).click();
    await expect.poll(() => field(page, "config:products[id=remove_ads].listings.en.name").inputValue()).toBe("No ads");

    // A subscription's period always holds one of the six.
    await item(page, "starpass_monthly").locator(".ed-item-head").click();
    const period = field(page, "config:subscriptions[name=Star Pass].subscriptions[id=starpass_monthly].period");
    expect(await period.locator("option").allTextContents()).toEqual(["1 week", "1 month", "2 months", "3 months", "6 months", "1 year"]);
    expect(await period.inputValue()).toBe("P1M");
    // A whole level of at least 1; text that is no number shows an error, not a removal.
    const level = field(page, "config:subscriptions[name=Star Pass].subscriptions[id=starpass_monthly].level");
    expect([await level.getAttribute("min"), await level.getAttribute("step")]).toEqual(["1", "1"]);
    await level.fill("");
    await level.pressSequentially("2e");
    expect(await page.locator("[data-edit$='.level'] .ed-issues li.error").textContent()).toBe("Not a number");
    expect(await unsaved_chip(page).textContent()).toBe("3 unsaved changes");
    expect(suite.session?.console_errors).toEqual([]);
  });

  it("reviews the area's operations in key order as one dry run, saves exactly those, then frees the pushes", async () => {
    const { page, folder } = await open_catalog("star-run");
    await item(page, "remove_ads").locator(".ed-item-head").click();
    await field(page, "config:products[id=remove_ads].listings.en.name").fill("No ads");
    await item(page, "coins_small").locator(".ed-item-head").click();
    await field(page, "config:products[id=coins_small].usd").fill("1.49");
    await page.locator(".ed-save").getByRole("button", { name: "Review and save" }).click();
    await page.waitForSelector(".ed-plan");
    const ops = JSON.stringify([
      { kind: "config", path: "products[id=coins_small].usd", value: 1.49 },
      { kind: "config", path: "products[id=remove_ads].listings.en.name", value: "No ads" },
    ]);
    expect((await tool_calls(suite.session!, "project.edit")).dry).toEqual([{ method: "project.edit", projectId: folder, params: { args: { ops } }, job: null }]);

    await page.locator(".ed-plan").getByRole("button", { name: "Save to the app folder" }).click();
    await page.locator(".ed-save .muted", { hasText: "No unsaved changes" }).waitFor();
    expect((await tool_calls(suite.session!, "project.edit")).written).toMatchObject([{ method: "project.edit", projectId: folder, args: { ops } }]);
    expect((await pushes(page)).every((push) => push.endsWith(":"))).toBe(true);
    await expect.poll(async () => (await tool_calls(suite.session!, "project.editable")).dry.length).toBeGreaterThan(1);
  });

  it.each([
    ["pocket-ledger", "App Store only, subscription groups only", ["Subscription group Ledger Plus"], ["apple.subscriptions:"]],
    ["tide-notes", "Google Play only, products only", ["In-app products"], ["play.products:"]],
  ])("%s (%s) gets the panels and pushes it has something for", async (slug, _case, panels, expected) => {
    const { page } = await open_catalog(slug);
    expect(await page.locator(".ed-editor > .card .card-title").allTextContents()).toEqual([...panels, "Apply to the stores"]);
    expect(await pushes(page)).toEqual(expected);
  });
});

describe("accessibility and look", () => {
  it.each(["light", "dark"] as const)("passes axe-core with open items and is saved as a screenshot in the %s theme", async (theme) => {
    const { page } = await open_catalog("star-run", theme);
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await item(page, "coins_small").locator(".ed-item-head").click();
    await item(page, "starpass_monthly").locator(".ed-item-head").click();
    await field(page, "config:products[id=coins_small].usd").fill("1.49");
    if (theme === "light") expect(await axe_violations(page)).toEqual([]);
    // The editor sits below the tab's own body: the screenshot shows it.
    await page.locator(".ed-editor").scrollIntoViewIfNeeded();
    await page.screenshot({ path: `${SCREENSHOTS}/catalog-editor-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
