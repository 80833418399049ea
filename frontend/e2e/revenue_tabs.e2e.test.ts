// The revenue tabs of an app folder on the main page under the common fixture: the catalogue's
// parity with the stores and its Markdown export, the prices per territory, and a price sheet
// compared and applied through the confirmed write; each under axe-core and in screenshots.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_main_page, open_side_app, type MainPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import type { FixtureApp } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { JsonObject } from "./support/sample_store";
import type { Outcome } from "./support/scripted_host";
import { confirm_answers, recorded_write } from "./support/tool_writes";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });

function folder_app(slug: string): FixtureApp & { portfolio: { kind: "folder"; name: string } } {
  const found = suite.fixture.apps.find((entry) => entry.app.slug === slug && entry.portfolio.kind === "folder");
  if (!found || found.portfolio.kind !== "folder") throw new Error(`no app folder for ${slug}`);
  return found as FixtureApp & { portfolio: { kind: "folder"; name: string } };
}

async function open_tab(page: Page, name: string, tab: "Catalog" | "Prices"): Promise<void> {
  await open_side_app(page, name);
  await page.keyboard.press("3");
  if (tab === "Prices") await page.locator(".section-views button", { hasText: "Prices" }).click();
  await page.waitForSelector(tab === "Catalog" ? ".catalog-tab" : ".prices-tab");
}

async function tool_calls(method: string): Promise<JsonObject[]> {
  const calls = (await suite.session?.calls()) ?? [];
  return calls
    .filter((call) => call.name === "sidecar_call" && (call.args as { method: string }).method === method)
    .map((call) => call.args as JsonObject);
}

const figures = (page: Page) => page.locator(".rev-figures .kpi");
const figure = (page: Page, label: string) => figures(page).filter({ has: page.locator(".kpi-label", { hasText: label }) });
const parity_card = (page: Page, id: string) => page.locator(".parity-item", { has: page.locator(".parity-id", { hasText: new RegExp(`^${id}$`) }) });

async function saved_look(page: Page, name: string, theme: "light" | "dark"): Promise<void> {
  await page.waitForSelector(`html[data-theme='${theme}']`);
  await page.screenshot({ path: `${SCREENSHOTS}/${name}-${theme}.png`, animations: "disabled", fullPage: true });
  expect(suite.session?.console_errors).toEqual([]);
}

describe("the catalogue tab", () => {
  it("shows Star Run's parity: figures, a card per item with its store states, the gaps and both stores' actions", async () => {
    const page = await open_tab_of("Star Run", "Catalog");
    expect(await figures(page).locator(".kpi-value").allTextContents()).toEqual(["3", "1", "2 / 4", "3"]);
    expect(await figure(page, "In parity").getAttribute("class")).toContain("tone-warn");
    expect(await figure(page, "In parity").locator(".kpi-sub").textContent()).toMatch(/^Compared /);

    expect(await page.locator(".parity-id").allTextContents()).toEqual(["coins_small", "coins_large", "remove_ads", "starpass_monthly", "holiday_bundle_2025"]);
    const extra = parity_card(page, "holiday_bundle_2025");
    expect(await extra.getAttribute("class")).toContain("tone-warn");
    expect(await extra.locator(".chip").allTextContents()).toEqual(["Store only"]);
    expect(await extra.locator(".parity-config").textContent()).toBe("Not in the config");
    expect(await extra.locator(".parity-store-state").allTextContents()).toEqual(["Differs", "Not sold here"]);
    const missing = parity_card(page, "remove_ads");
    expect(await missing.getAttribute("class")).toContain("tone-bad");
    expect(await missing.locator(".parity-config").textContent()).toBe("Config: iOS + Android");
    expect(await missing.locator("[data-state=error]").textContent()).toBe("Google PlayMissing or wrongnot on Google Play yet");
    expect(await parity_card(page, "coins_large").locator(".chip.bad").textContent()).toBe("Δ 30.0 %");
    expect(await parity_card(page, "starpass_monthly").locator(".chip.warn").textContent()).toBe("Δ 7.7 %");
    expect(await parity_card(page, "coins_small").locator(".parity-gap-none").textContent()).toBe("None");

    const gap_rows = page.locator(".price-gaps tbody tr");
    expect(await gap_rows.count()).toBe(3);
    expect(await gap_rows.first().locator("td").allTextContents()).toEqual(["coins_large", "TR", "149.99 TRY", "104.99 TRY", "30.0 %"]);

    expect(await page.locator(".catalog-column-title").allTextContents()).toEqual(["Google Play", "App Store", "Prices"]);
    for (const label of ["One-time products", "In-app purchases", "Export prices (CSV)"]) {
      expect(await page.getByRole("button", { name: label }).isEnabled()).toBe(true);
    }
    expect(await page.getByRole("button", { name: "Price changes (products)" }).count()).toBe(1);
    expect(await page.getByRole("button", { name: "Price changes (subscriptions)" }).count()).toBe(2);
    await page.getByRole("button", { name: "Open prices" }).click();
    await page.waitForSelector(".prices-tab");
  });

  it("saves the parity as Markdown from the export menu", async () => {
    const page = await open_tab_of("Star Run", "Catalog", { answers: { export_save: value("/home/demo/Star Run catalog parity.md") } });
    await page.getByRole("button", { name: "Export", exact: true }).click();
    await page.getByRole("menuitem", { name: /Catalog parity \(Markdown\)/ }).click();
    await page.locator(".toast-title", { hasText: "Saved" }).waitFor();
    const saved = ((await suite.session?.calls()) ?? []).filter((call) => call.name === "export_save").map((call) => call.args as { name: string; content: string });
    expect(saved).toHaveLength(1);
    expect(saved[0]?.name).toMatch(/^Star Run catalog parity \d{4}-\d{2}-\d{2}$/);
    expect(saved[0]?.content).toContain("# Star Run: catalog parity");
    expect(saved[0]?.content).toContain("| remove_ads | Google Play | error | missing | not on Google Play yet |");
  });

  it("shows the config alone before a comparison, compares on request, and reads again after a sync", async () => {
    const ledger = folder_app("pocket-ledger");
    const written = recorded_write(suite.fixture.now, declared("apple.subscriptions"), ledger.app, ledger.portfolio.name, {});
    const page = await open_tab_of("Pocket Ledger", "Catalog", {
      answers: { write_with_confirm: value(confirm_answers(written).done) },
      cached: [{ match: [ledger.target, "catalog.diff", {}], outcome: value(null) }],
      calls: [{ match: [ledger.target, "apple.subscriptions"], outcome: value(written.dryRun) }],
    });
    expect(await page.locator(".parity-store-state").allTextContents()).toEqual(["Not compared", "Not sold here", "Not compared", "Not sold here"]);
    expect(await page.locator(".parity-gap-none").allTextContents()).toEqual(["–", "–"]);
    expect(await figure(page, "In parity").locator(".kpi-value").textContent()).toBe("–");
    expect(await figure(page, "In parity").locator(".kpi-sub").textContent()).toBe("Read the stores to see this");
    // App Store only, subscriptions only: no Play column and no product to sync.
    expect(await page.locator(".catalog-column-title").allTextContents()).toEqual(["App Store", "Prices"]);
    expect(await page.getByRole("button", { name: "In-app purchases" }).isDisabled()).toBe(true);

    await page.getByRole("button", { name: "Compare with the stores" }).click();
    await expect.poll(() => figure(page, "In parity").locator(".kpi-value").textContent()).toBe("2 / 2");
    expect(await page.locator(".parity-store-state").allTextContents()).toEqual(["Matches", "Not sold here", "Matches", "Not sold here"]);

    await page.getByRole("button", { name: "Subscriptions", exact: true }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await page.locator(".toast-title", { hasText: "Catalog updated" }).waitFor();
    await expect.poll(async () => (await tool_calls("catalog.diff")).length).toBe(2);
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_tab_of("Star Run", "Catalog", { theme });
    await saved_look(page, "catalog-tab", theme);
  });
});

describe("the prices tab", () => {
  it("reads Star Run's prices on request and shows the figures, the key territories and one product everywhere", async () => {
    const star = folder_app("star-run");
    const page = await open_tab_of("Star Run", "Prices", {
      cached: [{ match: [star.target, "prices.current", { with_automatic: true }], outcome: value(null) }],
    });
    await page.getByText("Prices not read yet").waitFor();
    expect(await page.getByRole("button", { name: "Read prices first" }).isEnabled()).toBe(true);
    await page.getByRole("button", { name: "Read prices", exact: true }).click();
    await page.waitForSelector(".price-matrix");
    expect((await tool_calls("prices.current")).map((call) => call["params"])).toEqual([{ args: { with_automatic: true } }]);

    expect(await figures(page).locator(".kpi-value").allTextContents()).toEqual(["4", "10", "2", "1"]);
    expect(await figure(page, "Not on a store").locator(".kpi-sub").textContent()).toBe("remove_ads (Play)");
    expect(await figure(page, "Not on a store").getAttribute("class")).toContain("tone-bad");
    expect(await page.locator(".price-matrix thead th").allTextContents()).toEqual(["Item", "US", "GB", "DE", "FR", "JP", "KR", "BR", "IN", "TR", "MX"]);
    const large = page.locator(".price-matrix-row", { hasText: "coins_large" });
    expect(await large.locator(".chip").allTextContents()).toEqual(["Δ 30 %", "Δ 30 %"]);
    expect(await page.getByText("Not on the store yet: remove_ads (Play). Create them from the Catalog tab, then read again.").count()).toBe(1);

    // The first product by default; a row's click chooses another, the search narrows its regions.
    const territory = page.locator(".card", { has: page.locator(".prices-territories") });
    expect(await territory.locator(".card-title").textContent()).toBe("coins_small in every territory");
    await large.click();
    await expect.poll(() => territory.locator(".card-title").textContent()).toBe("coins_large in every territory");
    await page.getByRole("searchbox", { name: "Territory or currency" }).fill("try");
    await expect.poll(() => territory.locator("tbody tr td").allTextContents()).toEqual(["TR", "TRY\u00a0159.68", "Equalized", "TRY\u00a0111.78", "30.0 %"]);

    await page.getByRole("checkbox", { name: "App Store equalized prices" }).uncheck();
    await expect.poll(async () => (await tool_calls("prices.current")).map((call) => call["params"])).toContainEqual({ args: {} });
    expect(await figure(page, "Territories").locator(".kpi-sub").textContent()).toBe("App Store manual prices only");
    expect(await axe_violations(page)).toEqual([]);
  });

  it("compares the folder's sheet, then applies it through the confirmed write and reads both again", async () => {
    const star = folder_app("star-run");
    const written = recorded_write(suite.fixture.now, declared("owner.prices_import"), star.app, star.portfolio.name, {});
    const page = await open_tab_of("Star Run", "Prices", {
      answers: { write_with_confirm: value(confirm_answers(written).done), price_sheet_pick: value("/home/demo/Desktop/summer.csv") },
      calls: [{ match: [star.target, "owner.prices_import"], outcome: value(written.dryRun) }],
    });
    await page.getByRole("tabpanel").getByRole("button", { name: "More actions" }).click();
    await page.getByRole("menuitem", { name: "Compare store/prices.csv" }).click();
    const sheet = page.locator(".card", { has: page.locator(".prices-diff") });
    await sheet.waitFor();
    expect(await sheet.locator(".card-title").textContent()).toBe("Sheet prices.csv against the stores");
    expect(await sheet.locator(".prices-diff-chips .chip").allTextContents()).toEqual(["2 changed", "1 new", "2 up", "Products: coins_large, remove_ads"]);
    expect(await sheet.locator("tbody tr").count()).toBe(3);
    expect(await sheet.locator("tbody tr").first().locator("td").allTextContents()).toEqual(["coins_large", "Google Play", "TR", "now", "TRY\u00a0104.99", "TRY\u00a0149.99", "+42.9 %"]);

    const reads_before = { current: (await tool_calls("prices.current")).length, diff: (await tool_calls("prices.diff")).length };
    await page.getByRole("button", { name: "Apply 3 changes" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    // The sample store applies two rows and waits for the owner on the third.
    await page.locator(".toast-title", { hasText: "Waiting for your decision" }).waitFor();
    const writes = ((await suite.session?.args_of("write_with_confirm")) ?? []);
    expect(writes).toMatchObject([{ method: "owner.prices_import", projectId: star.target, args: {} }]);
    await expect.poll(async () => (await tool_calls("prices.diff")).length).toBeGreaterThan(reads_before.diff);
    await expect.poll(async () => (await tool_calls("prices.current")).length).toBeGreaterThan(reads_before.current);

    await page.getByRole("button", { name: "Compare a sheet…" }).click();
    await expect.poll(() => sheet.locator(".card-title").textContent()).toBe("Sheet summer.csv against the stores");
    // The write's own re-read of the folder's sheet may land after this comparison.
    await expect.poll(async () => (await tool_calls("prices.diff")).map((call) => call["params"])).toContainEqual({ args: { csv: "/home/demo/Desktop/summer.csv" } });
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_tab_of("Star Run", "Prices", { theme });
    await page.waitForSelector(".price-matrix");
    await saved_look(page, "prices-tab", theme);
  });
});

function declared(method: string) {
  const found = suite.fixture.store.methods.find((entry) => entry.method === method);
  if (!found) throw new Error(`the tool does not announce ${method}`);
  return found;
}

/** The tab with reading left to the user, so that only the saved reads show. */
async function open_tab_of(name: string, tab: "Catalog" | "Prices", options: MainPageOptions = {}): Promise<Page> {
  // The clock runs: a store account's reads are spaced in time, and a frozen clock would hold the
  // second read of a lane (the one after a write) for ever.
  const page = await open_main_page(suite, { ...options, clock: "running" });
  await open_tab(page, name, tab);
  return page;
}
