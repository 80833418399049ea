// The portfolio's two layouts over the sample store's apps: the studio groups, the cells of a
// store-only app, a missing folder and a store whose read failed, where a click or the app menu
// leads, and each layout under axe-core in both themes with a screenshot under build/screenshots/.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { axe_violations } from "./support/axe";
import { CLOCK_START, open_session } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { ScriptedHostConfig } from "./support/scripted_host";

const PLAY_REFUSED = 'Google API error -> 403 {"error": {"code": 403, "message": "The caller does not have permission", "status": "PERMISSION_DENIED"}}';

const suite = use_page_suite({ test_page: "portfolio-layouts" });

/** The fixture's host, reading nothing by itself, whose last live read could not read Star Run on Google Play. */
function host_with_play_error(): ScriptedHostConfig {
  const host = fixture_host(suite.fixture, { quiet: true });
  // The saved live read and the live answer are one object: the page sees the error either way.
  const live = host.keyed?.["portfolio_status"]?.entries.find(({ match }) => match[0] === true)?.outcome;
  const apps = (live && "value" in live ? (live.value as { apps: { app?: { name?: string }; storeErrors: object }[] }).apps : []);
  const star_run = apps.find((entry) => entry.app?.name === "Star Run");
  if (!star_run) throw new Error("the sample store has no Star Run");
  star_run.storeErrors = { ios: "", android: PLAY_REFUSED };
  return host;
}

async function open_layouts(query: string, size = { width: 1280, height: 900 }): Promise<Page> {
  suite.session = await open_session(suite.browser, { host: host_with_play_error() });
  // A running clock from the fixture's time: the saved reads are an hour old, the charts settle.
  await suite.session.context.clock.install({ time: CLOCK_START });
  await suite.session.page.setViewportSize(size);
  await suite.session.page.emulateMedia({ reducedMotion: "reduce" });
  await suite.session.page.goto(`${suite.server.origin}/index.html?${query}`);
  await suite.session.page.waitForSelector("main[data-ready]");
  return suite.session.page;
}

const target_of = (name: string) => {
  const app = suite.fixture.apps.find(({ app }) => app.name === name);
  if (!app) throw new Error(`the sample store has no ${name}`);
  return app.target;
};

const route = (page: Page) => page.locator("#route").textContent();
const texts = (page: Page, selector: string) => page.locator(selector).evaluateAll((found) => found.map((element) => (element as HTMLElement).innerText.replace(/\s+/g, " ").trim()));
const row = (page: Page, name: string) => page.locator(`tr.pf-row:has(.pf-row-name:text-is("${name}"))`);
/** The row's cells after the app: App Store, Google Play, next version, crash rate, catalog, config. */
const cells = (page: Page, name: string) => row(page, name).locator("td").evaluateAll((found) => found.map((element) => (element as HTMLElement).innerText.replace(/\s+/g, " ").trim()));

// Each studio's mark shows its initials; an app without a studio gets an empty mark.
const GROUPS = ["DS Demo Studio 4 apps · 2 accounts", "NA Northwind Agency 1 app · 1 account", "No studio 1 app · 0 accounts"];

describe("the card layout", () => {
  it("heads each studio's cards and tells folder apps from store-only ones", async () => {
    const page = await open_layouts("layout=cards&group=1");
    expect(await texts(page, ".pf-group-head")).toEqual(GROUPS);
    expect(await texts(page, ".pf-card-name")).toEqual(["Star Run", "Pocket Ledger", "Tide Notes", "Word Garden", "Moon Maps", "Orbit Golf"]);
    const moon_maps = page.locator('.pf-card[aria-label="Moon Maps"]');
    expect(await moon_maps.locator(".pf-card-id").innerText()).toContain("Store only");
    expect(await moon_maps.locator(".pf-strip-note").innerText()).toBe("Store only: no app folder with screenshots");
    expect(await page.locator('.pf-card[aria-label="Star Run"] .pf-strip-note').innerText()).toBe("No screenshots in the app folder yet");
  });

  it("opens the releases tab from the name and the call-to-action's tab from its button", async () => {
    const page = await open_layouts("layout=cards&group=1");
    await page.click('.pf-card-name:text-is("Star Run")');
    expect(JSON.parse((await route(page)) ?? "")).toEqual({ screen: "app", appId: target_of("Star Run"), tab: "releases" });
    await page.locator('.pf-card[aria-label="Pocket Ledger"] .pf-cta').click();
    expect(JSON.parse((await route(page)) ?? "")).toEqual({ screen: "app", appId: target_of("Pocket Ledger"), tab: "checks" });
  });

  it("draws no group headings when not grouped", async () => {
    const page = await open_layouts("layout=cards");
    expect(await page.locator(".pf-group-head").count()).toBe(0);
    expect(await page.locator(".pf-card").count()).toBe(6);
  });
});

describe("the table layout", () => {
  it("stays within its slot in the main window's first size", async () => {
    // A 1200 x 780 window less the side bar's 236 px: the slot the screens get, padded like this page.
    const page = await open_layouts("layout=table&group=1", { width: 1200 - 236, height: 780 });
    await page.waitForSelector(".pf-crash .spark svg");
    const widths = await page.evaluate(() => {
      const slot = document.querySelector("main")!;
      return { slot: slot.clientWidth, content: slot.scrollWidth };
    });
    expect(widths.content).toBeLessThanOrEqual(widths.slot);
  });

  it("gives each studio a group row", async () => {
    const page = await open_layouts("layout=table&group=1");
    expect(await texts(page, ".pf-group-row")).toEqual(GROUPS);
    expect(await page.locator(".pf-row").count()).toBe(6);
  });

  it("shows a store-only app's cells at once, with no config to compare or check", async () => {
    const page = await open_layouts("layout=table&group=1");
    expect(await row(page, "Moon Maps").locator(".skeleton").count()).toBe(0);
    const [, google_play, , crash_rate, catalog, config] = await cells(page, "Moon Maps");
    expect([google_play, crash_rate, catalog, config]).toEqual(["Not on this store", "iOS only", "No config", "–"]);
  });

  it("shows a missing folder's cells at once, and the folder as not found", async () => {
    const page = await open_layouts("layout=table&group=1");
    // Never read: nothing says which stores it is on, so neither store is called absent.
    expect(await cells(page, "Orbit Golf")).toEqual(["Not read", "Not read", "Unknown", "Not read", "–", "Folder not found"]);
  });

  it("marks the store whose read failed as unreadable, with the explained error as its tooltip", async () => {
    const page = await open_layouts("layout=table&group=1");
    const play = row(page, "Star Run").locator("td").nth(1);
    expect(await play.innerText()).toBe("Unreadable");
    expect(await play.locator(".chip.warn").getAttribute("title")).toBe(
      "The service account has no access to Star Run in Play Console: add it under Users and permissions (invite the service account, give it access to Star Run).",
    );
    // The other store of the same app reads on.
    expect(await row(page, "Star Run").locator("td").nth(0).innerText()).toMatch(/^2\.4\.0\s+Live/);
  });

  it("opens the releases tab on a row's click and the app menu on its right-click", async () => {
    const page = await open_layouts("layout=table");
    expect(await page.locator(".pf-group-row").count()).toBe(0);
    // The route is written on the render after the click: a busy machine may read it before.
    const route_now = async () => JSON.parse((await route(page)) ?? "") as unknown;
    await row(page, "Tide Notes").locator("td").nth(4).click();
    await expect.poll(route_now).toEqual({ screen: "app", appId: target_of("Tide Notes"), tab: "releases" });
    await row(page, "Pocket Ledger").click({ button: "right" });
    await page.click('.ds-menu [role=menuitem]:has(.ds-menu-label:text-is("Open"))');
    await expect.poll(route_now).toEqual({ screen: "app", appId: target_of("Pocket Ledger"), tab: "releases" });
  });
});

describe("both layouts", () => {
  it.each([
    ["cards", "light"],
    ["cards", "dark"],
    ["table", "light"],
    ["table", "dark"],
  ])("draw the %s in the %s theme without axe-core violations", async (layout, theme) => {
    const page = await open_layouts(`layout=${layout}&group=1&theme=${theme}`);
    // The charts measure their box before they draw.
    await page.waitForSelector(".pf-crash .spark svg");
    expect(await axe_violations(page)).toEqual([]);
    await page.screenshot({ path: `${SCREENSHOTS}/portfolio-${layout}-${theme}.png`, fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
