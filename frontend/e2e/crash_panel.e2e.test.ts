// The crash panels on a test page built like the program's pages, under the production policy, with
// the scripted host answering state_reset and taking the crash log.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_session, type PageSession } from "./support/browser";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { HostCall } from "./support/scripted_host";
import { axe_violations } from "./support/axe";

const BACKUP = String.raw`C:\Users\al\AppData\Roaming\ferroquill\state.json.reset-20250314T090000.bak`;
const RESET = "Reset saved state (keeps a backup)";

const suite = use_page_suite({ test_page: "crash" });

async function open_page(paused_clock = false): Promise<PageSession> {
  suite.session = await open_session(suite.browser, { host: { label: "main" }, paused_clock });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.getByRole("heading", { name: "Crash panels" }).waitFor();
  return suite.session;
}

function logged(calls: HostCall[]): unknown[] {
  return calls.filter((call) => call.name === "log_webview").map((call) => call.args);
}

async function panel(page: Page) {
  const alert = page.getByRole("alert");
  return {
    place: await alert.getAttribute("data-crash"),
    title: await alert.getByRole("heading").textContent(),
    message: await alert.locator(".crash-msg").textContent(),
    buttons: await alert.getByRole("button").allTextContents(),
  };
}

describe("a screen's crash panel", () => {
  it("stands in for a crashing part, logged once, and Try again brings the part back", async () => {
    const { page, calls, console_errors } = await open_page();
    await page.getByRole("button", { name: "Break the screen" }).click();
    expect(await panel(page)).toEqual({
      place: "screen test",
      title: "This screen hit an error",
      message: "Error: the screen part broke",
      buttons: ["Copy details", "Try again", "Reload", RESET],
    });
    // The rest of the page still works: drawing it again keeps the panel and logs nothing more.
    await page.getByRole("button", { name: "Mend the screen" }).click();
    await expect.poll(() => page.getByText("The window part works.").isVisible()).toBe(true);
    expect(await page.getByRole("alert").count()).toBe(1);
    expect(logged(await calls())).toEqual([
      {
        level: "error",
        message: "screen test: Error: the screen part broke",
        detail: expect.stringContaining("ferroquill desktop ? · screen test\ntime: "),
      },
    ]);

    await page.getByRole("button", { name: "Try again" }).click();
    await page.getByText("The screen part works.").waitFor();
    expect(await page.getByRole("alert").count()).toBe(0);
    expect(logged(await calls())).toHaveLength(1);
    expect(console_errors).toEqual([]);
  });

  it("copies the details the panel shows", async () => {
    const { page, context } = await open_page();
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.getByRole("button", { name: "Break the screen" }).click();
    await page.getByRole("button", { name: "Copy details" }).click();
    await page.getByRole("status").filter({ hasText: "Details copied." }).waitFor();
    const detail = await page.locator(".crash-detail").textContent();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(detail);
    expect(detail).toContain("Error: the screen part broke");
  });
});

describe("resetting the saved state from a crash panel", () => {
  it("shows where the backup went and reloads the page 1200 ms after the host's answer", async () => {
    const { page, calls, loads, answer } = await open_page(true);
    await answer("state_reset", { value: BACKUP });
    await page.getByRole("button", { name: "Break the screen" }).click();
    await page.getByRole("button", { name: RESET }).click();
    await page.getByRole("status").filter({ hasText: `Saved state reset. Backup: ${BACKUP}. Reloading…` }).waitFor();
    expect((await calls()).filter((call) => call.name === "state_reset")).toEqual([
      { name: "state_reset", args: {}, refused: false },
    ]);
    await page.clock.runFor(1199);
    expect(await loads()).toBe(1);
    await Promise.all([page.waitForEvent("load"), page.clock.runFor(1)]);
    expect(await loads()).toBe(2);
  });

  it("leaves the panel as it was when the user declines in the host's dialog", async () => {
    const { page, loads, answer } = await open_page(true);
    await answer("state_reset", { value: null });
    await page.getByRole("button", { name: "Break the screen" }).click();
    await page.getByRole("button", { name: RESET }).click();
    await page.clock.runFor(5000);
    expect(await page.getByRole("status").textContent()).toBe("");
    expect(await loads()).toBe(1);
    expect(await page.getByRole("alert").count()).toBe(1);
  });
});

describe("the window's crash panel", () => {
  it("takes the whole window and offers no Try again", async () => {
    const { page, calls } = await open_page();
    await page.getByRole("button", { name: "Break the window" }).click();
    expect(await panel(page)).toEqual({
      place: "app",
      title: "ferroquill hit an error",
      message: "Error: the window part broke",
      buttons: ["Copy details", "Reload", RESET],
    });
    expect(await page.getByRole("heading", { name: "Crash panels" }).count()).toBe(0);
    expect(logged(await calls())).toEqual([
      { level: "error", message: "app: Error: the window part broke", detail: expect.any(String) },
    ]);
  });
});

describe("accessibility of the crash panels", () => {
  it.each([
    ["screen", "light"],
    ["screen", "dark"],
    ["window", "light"],
    ["window", "dark"],
  ])("finds no axe-core violations in the %s panel, %s theme", async (part, theme) => {
    const { page } = await open_page();
    // Tall enough for the screenshot to hold the whole panel below the page's controls.
    await page.setViewportSize({ width: 1280, height: 1000 });
    await page.evaluate((value) => document.documentElement.setAttribute("data-theme", value), theme);
    await page.getByRole("button", { name: `Break the ${part}` }).click();
    await page.getByRole("alert").locator("summary").click();
    await page.getByRole("button", { name: "Reload" }).focus();
    // The page's policy refuses inline scripts, and a script tag is one; evaluation is not.
    const violations = await axe_violations(page);
    expect(violations).toEqual([]);
    await page.screenshot({ path: `${SCREENSHOTS}/crash-${part}-${theme}.png` });
  });
});
