// Counts of one app's blockers and warnings on one screen, over the common fixture: where two places
// count the same findings they show the same number, and where they count different things (apps
// or items, the config check or every source) the count says which.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_main_page, open_side_app } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

const text_of = async (page: Page, selector: string) => ((await page.locator(selector).first().textContent()) ?? "").trim();
const side_state = (page: Page, name: string) =>
  text_of(page, `.side-app:has(.side-app-name:text-is('${name}')) .side-app-state`);

describe("one app's blockers", () => {
  // Pocket Ledger's config leaves export compliance unanswered; the store readiness report names the
  // same missing answer as its own blocker.
  it("read the same in the side bar, the hero, the section heads and the checks tab when the config check and the readiness report name one missing answer", async () => {
    const page = await open_main_page(suite);
    expect(await side_state(page, "Pocket Ledger")).toBe("1 blocker");
    await open_side_app(page, "Pocket Ledger");
    expect(await text_of(page, ".app-screen .pf-cta")).toBe("Fix 1 blocker");
    await expect.poll(() => text_of(page, ".section-next")).toBe("1 blocker before submitOpen Checks");

    await page.getByRole("button", { name: "Open Checks" }).click();
    await expect.poll(() => text_of(page, ".section-next")).toBe("1 problem to fix first");
    await expect.poll(() => text_of(page, ".check-score-title")).toBe("1 blocker to fix");
    expect(await text_of(page, ".check-score-counts .kpi-value")).toBe("1");
    // Listed once too, as the readiness finding that names the store and the fix.
    const fix_first = page.locator(".ds-sec", { has: page.locator(".ds-sec-title", { hasText: "Fix first" }) });
    expect(await fix_first.locator(".check-finding-title").allTextContents()).toEqual(["Export compliance is not answered"]);
  });
});

describe("counts of different things", () => {
  it("name apps in the side bar's groups and items in the portfolio's figure, which agrees with the list to fix", async () => {
    const page = await open_main_page(suite);
    const group = page.locator(".side-group[data-group='attention']");
    const apps = await group.locator(".side-app").count();
    expect(await group.locator(".side-count").getAttribute("title")).toBe(`${apps} apps`);
    expect(await page.getByRole("button", { name: `Needs attention ${apps} apps` }).count()).toBe(1);

    const figure = await text_of(page, "[data-counter='attention'] .kpi-value");
    const items = /^(\d+) items$/.exec(figure)?.[1];
    expect(items).toBeDefined();
    expect(Number(items)).not.toBe(apps);
    const fix_first = page.locator(".ds-sec", { has: page.locator(".ds-sec-title", { hasText: "Fix first" }) });
    expect(await fix_first.locator(".ds-sec-sub").textContent()).toBe(`${items} items, blockers first`);
  });

  it("label the folder card's badge as the config check's, whose warnings the side bar adds to those of the stores", async () => {
    const page = await open_main_page(suite);
    await page.keyboard.press("Control+2");
    const card = page.locator(".fo-card", { has: page.locator(".fo-card-name", { hasText: "Star Run" }) });
    await card.waitFor();
    expect(await card.locator(".fo-card-check").innerText()).toMatch(/^Config check\s+2 warnings$/);
    // A missing folder's badge is no check's: it stands alone.
    const missing = page.locator(".fo-card", { has: page.locator(".fo-card-name", { hasText: "Orbit Golf" }) });
    expect(await missing.locator(".fo-card-check").innerText()).toBe("Folder not found");
  });
});
