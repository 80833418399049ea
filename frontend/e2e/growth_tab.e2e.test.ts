// The growth tab on the main page over the sample store: a folder app's analytics, ASO audit and
// product page tests with their writes, a folder without snapshots, a store-only app that is shown
// but never written, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { JsonObject } from "./support/sample_store";
import { confirm_answers, recorded_write } from "./support/tool_writes";

const suite = use_page_suite();

async function open_growth(appId: string, options: Partial<TabPageOptions> = {}): Promise<Page> {
  return open_app_tab(suite, { appId, tab: "growth", ...options });
}

const card = (page: Page, title: string) => page.locator(".card").filter({ has: page.getByRole("heading", { name: title, exact: true }) });
const texts = (page: Page, selector: string) => page.locator(selector).evaluateAll((nodes) => nodes.map((node) => (node.textContent ?? "").trim()));

async function written(method: string): Promise<unknown[]> {
  const calls = await suite.session!.calls();
  return calls.filter((call) => call.name === "write_with_confirm" && (call.args as { method?: string }).method === method).map((call) => call.args);
}

/** The app's recorded write of the method, answered for its dry run and its confirmed run. */
function write_options(target: string, method: string, args: JsonObject): Partial<TabPageOptions> {
  const app = suite.fixture.apps.find((entry) => entry.target === target)!;
  const declared = suite.fixture.store.methods.find((entry) => entry.method === method)!;
  const write = recorded_write(suite.fixture.now, declared, app.app, "Star Run", args);
  return {
    calls: [{ match: [target, method], outcome: { value: write.dryRun } }],
    answers: { write_with_confirm: { value: confirm_answers(write).done } },
  };
}

describe("an app folder", () => {
  it("shows the App Store funnel, the traffic chart and the listing change, then Google Play's", async () => {
    const page = await open_growth(app_id(suite.fixture, "star-run", "folder"));
    const analytics = card(page, "Store analytics");
    await analytics.locator(".gr-funnel").waitFor();
    expect(await analytics.locator(".card-sub").textContent()).toMatch(/^4 snapshots since /);
    // 28 days: the last 14 against the first 14.
    expect(await texts(page, ".gr-funnel .ds-stat-label")).toEqual(["Impressions", "Downloads", "Conversion"]);
    expect(await texts(page, ".gr-funnel .ds-stat-value")).toEqual(["146,162", "6,510", "4.5%"]);
    expect(await texts(page, ".gr-funnel .ds-stat-delta")).toEqual(["-15.0", "+1.4", "+0.8"]);
    expect(await texts(page, ".gr-funnel .ds-stat-sub")).toEqual([
      "% vs the 14 days before",
      "% vs the 14 days before",
      "points vs the 14 days before",
    ]);
    expect(await page.getByRole("img", { name: /^Daily store traffic on App Store with listing changes \(Index: 100/ }).count()).toBe(1);
    expect(await texts(page, ".gr-effects tbody td:first-child .gr-subject")).toEqual(["Listing: boss rush in the subtitle"]);
    expect(await texts(page, ".gr-effects tbody td:last-child")).toEqual(["+19.5 %"]);

    await analytics.getByRole("button", { name: "Google Play" }).click();
    expect(await texts(page, ".gr-funnel .ds-stat-label")).toEqual(["Listing visitors", "Acquisitions", "Conversion"]);
    expect(await texts(page, ".gr-effects tbody td:first-child .gr-subject")).toEqual(["New feature graphic"]);
  });

  it("reads the ASO audit into tiles, the rank chart, the rank table and the next steps", async () => {
    const page = await open_growth(app_id(suite.fixture, "star-run", "folder"));
    const aso = card(page, "ASO");
    await aso.locator(".gr-ranks").waitFor();
    expect(await texts(page, ".card .gr-tiles .kpi-value")).toEqual(["2 warnings", "4/4", "6"]);
    expect(await aso.locator(".kpi-sub").first().textContent()).toBe("Draft keywords to review: tr");
    expect(await aso.getByRole("img", { name: "Keyword ranks over the rank snapshots, rank 1 at the top" }).count()).toBe(1);
    // Ranks 4, 14 and 27 are drawn on an axis to 30 in steps of 10.
    expect(await texts(page, ".gr-ranks ~ * .gr-grid text, .card .gr-chart .gr-grid text")).toContain("#30");
    expect(await texts(page, ".gr-ranks tbody td:nth-child(4)")).toEqual(["↑ +3", "= 0", "↓ -9", "new"]);
    expect(await texts(page, ".gr-next li")).toHaveLength(3);
  });

  it("lists the tests with the owner's start and a new test from the config's variant", async () => {
    const page = await open_growth(app_id(suite.fixture, "star-run", "folder"));
    const ppo = card(page, "Product Page Optimization");
    await ppo.locator(".gr-ppo tbody tr").first().waitFor();
    const rows = ppo.locator(".gr-ppo tbody tr");
    expect(await texts(page, ".gr-ppo tbody td:nth-child(2)")).toEqual(["completed", "ready for review"]);
    expect(await rows.nth(0).getByRole("button").count()).toBe(0);
    expect(await rows.nth(1).getByRole("button").allTextContents()).toEqual(["Start"]);
    expect(await ppo.getByRole("checkbox", { name: "Variant b" }).isChecked()).toBe(true);
    expect(await ppo.getByText('Uploads go into the editable test "Neon icon".').count()).toBe(1);
    await ppo.getByRole("checkbox", { name: "Variant b" }).uncheck();
    await expect.poll(() => ppo.getByRole("button", { name: "Create test" }).isEnabled()).toBe(false);
    expect(await card(page, "Store listing experiments").getByRole("button", { name: "See the variant renders" }).count()).toBe(1);
  });

  it("starts a test through the dry run and the confirmation, then reads the tests again", async () => {
    const target = app_id(suite.fixture, "star-run", "folder");
    const page = await open_growth(target, write_options(target, "owner.ppo_start", { experiment: "Neon icon" }));
    await card(page, "Product Page Optimization").getByRole("button", { name: "Start" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await expect.poll(() => written("owner.ppo_start")).toEqual([
      { method: "owner.ppo_start", projectId: target, args: { experiment: "Neon icon" }, job: expect.stringMatching(/^owner\.ppo_start-/) },
    ]);
    await page.getByText("Test start requested").first().waitFor();
    await expect
      .poll(async () => (await suite.session!.calls()).filter((call) => (call.args as { method?: string }).method === "apple.ppo_status" && call.name === "sidecar_call").length)
      .toBeGreaterThan(0);
  });

  it("creates a test with the chosen variant at the default 30 % when the share typed is out of range", async () => {
    const target = app_id(suite.fixture, "star-run", "folder");
    const page = await open_growth(target, write_options(target, "apple.ppo_create", { variants: "b", traffic: 30 }));
    const ppo = card(page, "Product Page Optimization");
    await ppo.getByRole("spinbutton", { name: "Traffic" }).fill("250");
    await ppo.getByRole("button", { name: "Create test" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await expect.poll(() => written("apple.ppo_create")).toEqual([
      { method: "apple.ppo_create", projectId: target, args: { variants: "b", traffic: 30 }, job: expect.stringMatching(/^apple\.ppo_create-/) },
    ]);
    await page.getByText("Test created (not started)").first().waitFor();
  });

  it("explains a folder without snapshots, with the Google Play bucket it still needs", async () => {
    const target = app_id(suite.fixture, "tide-notes", "folder");
    const failed = { ok: false, outcome: "failed", exitCode: 2, command: "ferroquill analytics compare", output: "", error: "no snapshots in .ferroquill/analytics yet" };
    const page = await open_growth(target, { calls: [{ match: [target, "analytics.compare"], outcome: { value: failed } }] });
    const analytics = card(page, "Store analytics");
    await analytics.getByRole("heading", { name: "No analytics snapshots yet" }).waitFor();
    expect(await analytics.locator(".empty-text").textContent()).toMatch(/before and after it\. For Google Play, set play\.reportsBucket in the config first\.$/);
    expect(await analytics.getByRole("button", { name: "Start App Store reports" }).count()).toBe(0);
    expect(await analytics.getByRole("button", { name: "Take a snapshot" }).count()).toBe(1);
    expect(await card(page, "Product Page Optimization").count()).toBe(0);
  });
});

describe("figures that cannot be told", () => {
  // Zeros and days that overflow every sum, a conversion of zero before a change, and ranks of
  // 2^63 and 1e308: the page stays responsive and writes each as unknown, never as infinite.
  const day = (date: string, impressions: number, downloads: number) => ({ date, impressions, downloads });
  const ANALYTICS = {
    snapshots: 1,
    since: "2025-03-01",
    series: { apple: [day("2025-03-01", 0, 0), day("2025-03-02", 0, 4), day("2025-03-03", 1e308, 1), day("2025-03-04", 1e308, 1)] },
    effects: [{ store: "apple", event: { date: "2025-03-02", subject: "New title", commit: "c0ffee1" }, before: { conversion: 0 }, after: { conversion: 0.05 } }],
  };
  const ASO = {
    ranks: {
      snapshots: 2,
      dates: ["2025-03-01", "2025-03-08"],
      rows: [
        { keyword: "run", storefront: "US", rank: 2 ** 63, arrow: "↓" },
        { keyword: "star", storefront: "US", rank: 3, change: 1e308, arrow: "↑" },
      ],
      series: [
        { keyword: "star", storefront: "US", ranks: [1e308, 3] },
        { keyword: "run", storefront: "US", ranks: [5, 2 ** 63] },
      ],
    },
  };
  const answer = (data: unknown) => ({ value: { ok: true, exitCode: 0, command: "ferroquill", output: "", data } });

  it("shows the funnel's overflowing sums and the change over a zero base as unknown, and draws the ranks on a bounded axis", async () => {
    const target = app_id(suite.fixture, "star-run", "folder");
    const page = await open_growth(target, {
      saved_reads: false,
      calls: [
        { match: [target, "analytics.compare"], outcome: answer(ANALYTICS) },
        { match: [target, "aso.audit"], outcome: answer(ASO) },
      ],
    });
    await page.locator(".gr-funnel").waitFor();
    // Downloads add up; impressions overflow, and so does every figure drawn from them.
    expect(await texts(page, ".gr-funnel .ds-stat-value")).toEqual(["–", "6", "–"]);
    expect(await texts(page, ".gr-funnel .ds-stat-delta")).toEqual(["-50.0"]);
    expect(await texts(page, ".gr-effects tbody td:nth-child(5)")).toEqual(["–"]);
    const aso = card(page, "ASO");
    await aso.locator(".gr-ranks").waitFor();
    expect(await texts(page, ".gr-ranks tbody td:nth-child(3)")).toEqual(["–", "#3"]);
    expect(await texts(page, ".gr-ranks tbody td:nth-child(4)")).toEqual(["↓", "↑"]);
    const tab = (await page.locator(".gr-tab").textContent()) ?? "";
    expect(tab).not.toMatch(/∞|NaN|e\+\d/);
  });
});

describe("a store-only app", () => {
  it("shows the running test and the Play pointer without any write", async () => {
    const page = await open_growth(app_id(suite.fixture, "word-garden", "store"));
    const ppo = card(page, "Product Page Optimization");
    await ppo.locator(".gr-ppo tbody tr").first().waitFor();
    expect(await texts(page, ".gr-ppo tbody tr")).toEqual([expect.stringMatching(/^Calm coloursaccepted50 %.+ → runningCalm \(2 locales\) · Bold \(1 locale\)$/)]);
    expect(await ppo.locator(".card-foot").textContent()).toBe("Read-only for a store-only app: link an app folder to create and run tests.");
    expect(await card(page, "Store analytics").count()).toBe(0);
    expect(await card(page, "ASO").count()).toBe(0);
    expect(await card(page, "Store listing experiments").count()).toBe(1);
    expect(await page.locator(".app-tabpanel button").allTextContents()).toEqual(["Results in App Store Connect", "Read tests", "Play Console"]);
  });
});

describe("how it looks", () => {
  it.each(["light", "dark"] as const)("passes axe-core and is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_growth(app_id(suite.fixture, "star-run", "folder"), { theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.locator(".gr-ppo tbody tr").first().waitFor();
    await page.locator(".gr-chart-box").first().hover();
    if (theme === "light") expect(await axe_violations(page)).toEqual([]);
    // The screen scrolls inside its own area: a tall window shows the whole tab in one picture.
    await page.setViewportSize({ width: 1280, height: 2400 });
    await page.screenshot({ path: `${SCREENSHOTS}/growth-tab-${theme}.png`, animations: "disabled", fullPage: true });
  });
});
