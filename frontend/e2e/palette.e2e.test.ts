// The command palette on the main page under the common fixture: reaching an app and its tab by
// typing, the keys inside the palette, a click on a result, accessibility and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { PREFS_KEY } from "../src/texts/prefs";
import { axe_violations } from "./support/axe";
import { open_session } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";


const suite = use_page_suite();

async function open_main(prefs: object = { onboarded: true }): Promise<Page> {
  suite.session = await open_session(suite.browser, { host: fixture_host(suite.fixture) });
  const { page } = suite.session;
  await page.setViewportSize({ width: 1200, height: 800 });
  await page.addInitScript(([key, text]) => localStorage.setItem(key, text), [PREFS_KEY, JSON.stringify(prefs)] as const);
  await page.goto(`${suite.server.origin}/index.html`);
  await page.waitForSelector(".side-app");
  return page;
}

const palette = (page: Page) => page.getByRole("dialog", { name: "Command palette" });
const input = (page: Page) => palette(page).getByRole("combobox");
const crumbs = (page: Page) => page.locator("nav.crumbs li").allTextContents();
const selected_title = (page: Page) => palette(page).locator("[role=option][aria-selected=true] .palette-option-title").textContent();

async function open_palette(page: Page): Promise<void> {
  await page.keyboard.press("Control+k");
  await expect.poll(() => input(page).evaluate((element) => element === document.activeElement)).toBe(true);
}

async function run_query(page: Page, query: string): Promise<void> {
  await open_palette(page);
  await page.keyboard.type(query);
  await page.keyboard.press("Enter");
  await expect.poll(() => palette(page).count()).toBe(0);
}

describe("the command palette", () => {
  it("reaches an app, then one of its tabs, by typing", async () => {
    const page = await open_main();
    // Typed at once after mod+K, as a person in a hurry does.
    await page.keyboard.press("Control+k");
    await page.keyboard.type("star run");
    await page.keyboard.press("Enter");
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio", "Star Run", "Release", "Releases"]);
    await run_query(page, "growth");
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio", "Star Run", "Health", "Growth"]);
    expect(suite.session?.console_errors).toEqual([]);
  });

  it("moves the selection with the arrows, stops at the top, and closes with Escape giving the focus back", async () => {
    const page = await open_main();
    const search = page.getByRole("button", { name: "Search or jump" });
    await search.click();
    await expect.poll(() => palette(page).count()).toBe(1);
    // Nothing typed and no app shown: every command under its group, without the app's own groups.
    const headings = await palette(page).locator(".palette-heading").allTextContents();
    expect(headings.slice(0, 2)).toEqual(["Apps", "Go to"]);
    expect(headings).not.toContain("App tabs");
    const titles = await palette(page).locator("[role=option] .palette-option-title").allTextContents();

    const steps: (string | null)[] = [await selected_title(page)];
    for (const key of ["ArrowDown", "ArrowDown", "ArrowUp", "ArrowUp", "ArrowUp", "Tab"]) {
      await page.keyboard.press(key);
      steps.push(await selected_title(page));
    }
    expect(steps).toEqual([titles[0], titles[1], titles[2], titles[1], titles[0], titles[0], titles[0]]);
    // The input names the selected result for assistive technology.
    const active = await input(page).getAttribute("aria-activedescendant");
    expect(await palette(page).locator(`[id="${active}"] .palette-option-title`).textContent()).toBe(titles[0]);

    await page.keyboard.type("zzqx");
    await expect.poll(() => palette(page).getByRole("status").textContent()).toBe('Nothing matches "zzqx"');
    await page.keyboard.press("Escape");
    await expect.poll(() => palette(page).count()).toBe(0);
    expect(await search.evaluate((element) => element === document.activeElement)).toBe(true);
  });

  it("selects a result under the pointer and runs it on a click", async () => {
    const page = await open_main({ onboarded: true, theme: "light" });
    await open_palette(page);
    await page.keyboard.type("light dark");
    await expect.poll(() => palette(page).getByRole("option").count()).toBeLessThan(5);
    const option = palette(page).getByRole("option", { name: "Switch light / dark" });
    await option.hover();
    await expect.poll(() => option.getAttribute("aria-selected")).toBe("true");
    await option.click();
    await expect.poll(() => page.evaluate(() => document.documentElement.dataset["theme"])).toBe("dark");
    expect(await palette(page).count()).toBe(0);
    // mod+K opens it again and closes it again.
    await page.keyboard.press("Control+k");
    await expect.poll(() => palette(page).count()).toBe(1);
    await page.keyboard.press("Control+k");
    await expect.poll(() => palette(page).count()).toBe(0);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations with the palette open on an app", async () => {
    const page = await open_main();
    await run_query(page, "star run");
    await open_palette(page);
    expect(await axe_violations(page)).toEqual([]);
    await page.keyboard.type("zzqx");
    await palette(page).getByRole("status").waitFor();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"])("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_main({ onboarded: true, theme });
    await run_query(page, "star run");
    await open_palette(page);
    await page.keyboard.type("st");
    await page.waitForSelector(`html[data-theme='${theme}'] .palette [role=option]`);
    expect(await selected_title(page)).toBe("Star Run");
    await page.screenshot({ path: `${SCREENSHOTS}/palette-${theme}.png`, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
