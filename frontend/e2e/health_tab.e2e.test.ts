// The health tab on the main page over the sample store: Star Run's vitals and diagnostics from the
// saved reads, an issue opened with its sample stack and copied for an AI agent, Word Garden's Play
// read blocked by a turned-off Google API, a first read from the empty state, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_app_tab } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

function target_of(slug: string): string {
  const found = suite.fixture.apps.find((entry) => entry.app.slug === slug);
  if (!found) throw new Error(`no ${slug} in the fixture`);
  return found.target;
}

/** The app's health tab with reading left to the user: only saved reads show, unless `cached` is off. */
function open_health(slug: string, options: { cached?: boolean; theme?: "light" | "dark" } = {}): Promise<Page> {
  return open_app_tab(suite, {
    appId: target_of(slug),
    tab: "health",
    ready: ".health-tab",
    saved_reads: options.cached ?? true,
    viewport: { width: 1200, height: 900 },
    ...(options.theme ? { theme: options.theme } : {}),
  });
}

const texts = (page: Page, selector: string) => page.locator(selector).allTextContents();
const tool_calls = async () =>
  (await suite.session!.args_of<{ method: string; params: unknown }>("sidecar_call"));

describe("a folder app on both stores", () => {
  it("shows the rates against the thresholds, the launch time, the issues, the devices and the App Store's diagnostics", async () => {
    const page = await open_health("star-run");
    await page.waitForSelector(".health-tile");
    expect(await texts(page, ".health-tile-title")).toEqual(["User-perceived crash rate", "User-perceived ANR rate", "Launch time"]);
    expect(await texts(page, ".health-tile .chip")).toEqual(["Under threshold", "Under threshold", "fair"]);
    expect(await texts(page, ".health-tile-value")).toEqual(["0.78%", "0.23%", "1.42 s"]);
    expect(await page.locator(".health-tile").first().locator(".health-legend").textContent()).toContain("Bad behavior threshold 1.09%");

    expect(await texts(page, ".issue-row-head .chip")).toEqual(["Crash", "ANR", "Crash", "CRASH", "HANG"]);
    const devices = page.locator(".card:has(h3:text-is('Worst devices'))");
    expect(await devices.locator(".card-sub").textContent()).toBe("Per-device threshold 8%");
    expect(await devices.locator(".health-bar-figure").allTextContents()).toEqual(["7.10%", "3.30%", "0.40%", "0.60%"]);
    expect(await devices.locator(".health-bar").first().getAttribute("class")).toContain("tone-warn");
    expect(await devices.locator("[role=meter]").first().getAttribute("aria-valuenow")).toBe("88.8");
    expect(await texts(page, ".card:has(h3:text-is('TestFlight crashes')) .health-bar-name")).toEqual(["build 2503", "build 2502"]);
    expect(await page.locator(".card:has(h3:text-is('Performance metrics')) .health-metrics li").count()).toBe(4);
    // Saved reads only: the tab asked the stores for nothing.
    expect((await tool_calls()).filter((call) => call.method.startsWith("health"))).toEqual([]);
  });

  it("opens one issue at a time with its likely cause and sample stack, and copies the report for an AI agent", async () => {
    const page = await open_health("star-run");
    await suite.session!.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: suite.server.origin });
    const rows = page.locator(".issue-row-head");
    await rows.nth(1).click();
    await rows.nth(0).click();
    await expect.poll(() => page.locator(".issue-detail").count()).toBe(1);
    expect(await rows.nth(0).getAttribute("aria-expanded")).toBe("true");

    const detail = page.locator(".issue-detail");
    await expect.poll(() => detail.locator(".issue-stack").count()).toBe(1);
    expect(await detail.locator("h5").textContent()).toBe("Sample stack trace · 250 · samsung a12 · Android 12");
    expect(await detail.locator(".notice").textContent()).toContain("Likely cause: A Capacitor plugin's checkPermissions()");
    expect(await detail.locator("dt").allTextContents()).toEqual(["Type", "Location", "Reports", "versionCode", "Android API", "Last report"]);
    expect(await detail.locator("dd").nth(3).textContent()).toBe("240 – 250");

    await detail.getByRole("button", { name: "Copy for AI" }).click();
    await expect.poll(() => texts(page, ".toast .toast-title")).toContain("Copied for AI: paste it into your agent");
    const report = await page.evaluate(() => navigator.clipboard.readText());
    expect(report.split("\n").slice(0, 3)).toEqual(["## Google Play CRASH: java.lang.NullPointerException", "", "- App: Star Run"]);
    expect(report).toContain("- Suggested fix: Ask for the permission state only when App.getState() says active");
    expect(report).toContain("Sample report (version 250, samsung a12, Android 12), top frames:");
    expect(report).toMatch(/\nConsole: https:\/\/play\.google\.com\/console\/.+\/c91f0a\/details\n$/);
  });
});

describe("an app whose Google Play vitals are blocked", () => {
  it("explains the turned-off API with the link that turns it on, and still shows the App Store side", async () => {
    const page = await open_health("word-garden");
    const banner = page.locator(".store-error");
    await banner.waitFor();
    expect(await banner.locator(".notice-text > span").textContent()).toBe(
      "Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project 412019.",
    );
    expect(await banner.getByRole("button").allTextContents()).toEqual(["Turn it on in Google Cloud", "Check again"]);
    expect(await page.locator(".health-tile").count()).toBe(0);
    expect(await texts(page, ".ds-empty-text")).toEqual([
      "No diagnostic signatures",
      "No metrics yet",
      "No TestFlight crash reports in the window.",
    ]);
  });
});

describe("health not read yet", () => {
  it("offers the first read and then shows what the tool answered", async () => {
    const page = await open_health("tide-notes", { cached: false });
    await page.getByRole("heading", { name: "Health is not read yet" }).waitFor();
    await page.getByRole("button", { name: "Read health" }).click();
    await page.waitForSelector(".health-tile");
    expect(await texts(page, ".health-tile .chip")).toEqual(["Near threshold", "Under threshold"]);
    expect(await texts(page, ".ds-sec .notice-text")).toEqual(["This app is not on the App Store."]);
    expect((await tool_calls()).filter((call) => call.method === "health")).toHaveLength(1);
  });
});

describe("how it looks", () => {
  it("passes axe-core with an issue open", async () => {
    const page = await open_health("star-run");
    await page.locator(".issue-row-head").first().click();
    await page.locator(".issue-stack").waitFor();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_health("star-run", { theme });
    await page.locator(".issue-row-head").first().click();
    await page.locator(".issue-stack").waitFor();
    await page.screenshot({ path: `${SCREENSHOTS}/health-tab-${theme}.png`, animations: "disabled", fullPage: true });
  });
});
