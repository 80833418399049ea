// Saves the host refuses, as it does when the app data folder is read-only: each shows the host's
// own error where the screen shows failed writes, and the screen keeps what was saved before.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_main_page } from "./support/app_tab_page";
import { quiet_workspace } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

const READ_ONLY = { error: { code: -32603, message: "Read-only file system (os error 30)" } };

async function toast_of(page: Page, title: string): Promise<string | null> {
  const toast = page.locator(".toast", { has: page.locator(".toast-title", { hasText: title }) });
  await toast.waitFor();
  return toast.locator(".toast-detail").textContent();
}

describe("a read-only app data folder", () => {
  it("refuses a settings edit with the host's error in the failed-save toast, and shows the old value again", async () => {
    const page = await open_main_page(suite, { clock: "running", answers: { settings_set: READ_ONLY } });
    await page.keyboard.press("Control+6");
    const rejected = page.getByRole("switch", { name: "Rejected" });
    const before = await rejected.getAttribute("aria-checked");
    await rejected.click();
    expect(await toast_of(page, "Not saved")).toContain("Read-only file system (os error 30)");
    await expect.poll(() => rejected.getAttribute("aria-checked")).toBe(before);
  });

  it("refuses an app's move to a studio with the host's error in the failed-save toast", async () => {
    const page = await open_main_page(suite, { answers: { overrides_set: READ_ONLY } });
    await page.locator(".side-app:has(.side-app-name:text-is('Tide Notes'))").click();
    const studio = suite.fixture.studios[0];
    if (!studio) throw new Error("the fixture has no studio");
    const choice = page.getByRole("combobox", { name: /^Studio/ });
    const before = await choice.inputValue();
    await choice.selectOption(studio.id);
    expect(await toast_of(page, "Not saved")).toContain("Read-only file system (os error 30)");
    await expect.poll(() => choice.inputValue()).toBe(before);
  });

  it("refuses a studio's new name with the host's error in the studio's banner", async () => {
    const workspace = quiet_workspace(suite.fixture);
    const page = await open_main_page(suite, { clock: "running", answers: { workspace_get: { value: workspace }, studio_save: READ_ONLY } });
    await page.keyboard.press("Control+3");
    const card = page.locator(".acc-studio").first();
    await card.getByRole("button", { name: "Edit", exact: true }).click();
    await card.getByLabel("Name").fill("Renamed");
    await card.getByRole("button", { name: "Save" }).click();
    await expect.poll(() => card.locator(".notice").allTextContents()).toContainEqual(expect.stringContaining("Read-only file system (os error 30)"));
  });
});
