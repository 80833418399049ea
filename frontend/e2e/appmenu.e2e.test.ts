// The app context menu over the sample store's apps: what its ignore items send to the host, and
// the open menu under axe-core.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { Overrides } from "../src/host/host_records";
import { open_session } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";
import { axe_violations } from "./support/axe";

const suite = use_page_suite({ test_page: "appmenu" });

/** The page with the sample store's apps, reading nothing by itself; the host saves what it is sent. */
async function open_app_page(saved: Overrides): Promise<Page> {
  const host = fixture_host(suite.fixture, { quiet: true, answers: { overrides_set: { value: saved } } });
  suite.session = await open_session(suite.browser, { host });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector("button[data-key]");
  return suite.session.page;
}

/** The first app folder whose app is on both stores, as the page lists it. */
async function folder_app_on_both_stores(page: Page): Promise<string> {
  const key = await page.locator('button[data-folder="yes"][data-sides="ios android"]').first().getAttribute("data-key");
  if (!key) throw new Error("the sample store has no app folder on both stores");
  return key;
}

async function open_ignore_submenu(page: Page, key: string): Promise<void> {
  await page.click(`button[data-key="${key}"]`, { button: "right" });
  await page.click('.ds-menu [role=menuitem]:has(.ds-menu-label:text-is("Ignore"))');
  await page.waitForSelector(".ds-menu .ds-menu [role=menuitem]");
}

const overrides_sent = async () =>
  ((await suite.session?.args_of("overrides_set")) ?? []);

describe("the app context menu", () => {
  it.each<[string, string, (folder: string) => string[]]>([
    ["ignores the whole app", "Ignore", (folder) => [`project:${folder}`, `project:${folder}:ios`, `project:${folder}:android`]],
    ["ignores its App Store side", "Ignore App Store", (folder) => [`project:${folder}:ios`]],
  ])("%s with exactly one overrides_set of the new overrides", async (_case, label, ignored) => {
    const page = await open_app_page(suite.fixture.workspace.overrides);
    const folder = await folder_app_on_both_stores(page);
    const expected: Overrides = { ...suite.fixture.workspace.overrides, ignored: [...suite.fixture.workspace.overrides.ignored, ...ignored(folder)] };
    await suite.session?.answer("overrides_set", { value: expected });
    await open_ignore_submenu(page, folder);
    await page.click(`.ds-menu .ds-menu [role=menuitem]:has(.ds-menu-label:text-is("${label}"))`);
    await expect.poll(overrides_sent).toEqual([{ overrides: expected }]);
    expect(await page.locator(".ds-menu").count()).toBe(0);
    // From the portfolio the screen stays where it is.
    expect(await page.locator("#route").textContent()).toBe('{"screen":"portfolio"}');
  });

  it("has no accessibility violations that axe-core finds in the open menu and its submenu", async () => {
    const page = await open_app_page(suite.fixture.workspace.overrides);
    await open_ignore_submenu(page, await folder_app_on_both_stores(page));
    const violations = await axe_violations(page);
    expect(violations).toEqual([]);
  });
});
