// The UI kit on its gallery page under the production policy: no accessibility violations in either
// theme, with the dialogs open too, and a screenshot of each state under build/kit/ for review.
import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import { open_session, type PageSession } from "./support/browser";
import { use_page_suite } from "./support/page_suite";
import { axe_violations } from "./support/axe";

const SHOTS = fileURLToPath(new URL("../../build/kit", import.meta.url));

const suite = use_page_suite({ test_page: "kit" });

beforeAll(async () => {
  await mkdir(SHOTS, { recursive: true });
});

async function open_gallery(theme: string, lang = "en"): Promise<PageSession> {
  suite.session = await open_session(suite.browser, { host: null });
  await suite.session.page.setViewportSize({ width: 1200, height: 900 });
  // Still pieces: axe-core and the screenshots see dialogs fully drawn, never half-way in.
  await suite.session.page.emulateMedia({ reducedMotion: "reduce" });
  await suite.session.page.goto(`${suite.server.origin}/index.html?theme=${theme}&lang=${lang}`);
  await suite.session.page.waitForSelector(".gallery");
  return suite.session;
}

describe("the kit gallery", () => {
  it.each(["light", "dark"])("has no axe-core violations in the %s theme, dialogs open or not", async (theme) => {
    const { page, console_errors } = await open_gallery(theme);
    expect(await axe_violations(page)).toEqual([]);
    await page.screenshot({ path: `${SHOTS}/kit-${theme}.png`, fullPage: true });

    await page.getByRole("button", { name: "Open dialog" }).click();
    const dialog = page.getByRole("dialog", { name: "A dialog" });
    await dialog.waitFor();
    expect(await axe_violations(page)).toEqual([]);
    await page.screenshot({ path: `${SHOTS}/kit-dialog-${theme}.png` });
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });

    await page.getByRole("button", { name: "Open preview" }).click();
    const preview = page.getByRole("dialog", { name: "Push the listing" });
    await preview.waitFor();
    expect(await axe_violations(page)).toEqual([]);
    await page.screenshot({ path: `${SHOTS}/kit-preview-${theme}.png` });
    expect(console_errors).toEqual([]);
  });

  it("keeps the keyboard inside an open dialog and returns it to the opener", async () => {
    const { page } = await open_gallery("light");
    const opener = page.getByRole("button", { name: "Open dialog" });
    await opener.click();
    const focused = () => page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent);
    // The dialog takes the focus, and with it the keyboard, once its effects ran.
    await expect.poll(focused).toBe("Done");
    await page.keyboard.press("Tab");
    await expect.poll(focused).toBe("Close");
    await page.keyboard.press("Tab");
    await expect.poll(focused).toBe("A field");
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Shift+Tab");
    await expect.poll(focused).toBe("Done");
    // A press on the scrim, outside the dialog, closes it.
    await page.mouse.click(5, 5);
    await page.getByRole("dialog").waitFor({ state: "detached" });
    expect(await opener.evaluate((element) => element === document.activeElement)).toBe(true);
  });

  it("shows the Turkish texts of the pieces", async () => {
    const { page } = await open_gallery("light", "tr");
    expect(await page.locator(".chip.outline", { hasText: "Yalnızca mağazada" }).count()).toBe(1);
    expect(await page.locator(".store-badge.off").textContent()).toContain("· kurulmamış");
    expect(await page.getByRole("img", { name: "5 üzerinden 3 yıldız" }).count()).toBe(1);
    await page.screenshot({ path: `${SHOTS}/kit-tr.png`, fullPage: true });
  });
});
