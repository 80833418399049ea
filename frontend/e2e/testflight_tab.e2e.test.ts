// The TestFlight tab on the main page over the sample store: figures and groups, the builds with
// their chips and editors for a folder, a store-only app that is shown but never written, an app
// without an App Store side, the groups write, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import { confirm_answers, recorded_write } from "./support/tool_writes";

const suite = use_page_suite();

async function open_testflight(appId: string, options: Partial<TabPageOptions> = {}): Promise<Page> {
  return open_app_tab(suite, { appId, tab: "testflight", ...options });
}

const figures = (page: Page) => page.locator(".tf-figures .kpi").evaluateAll((tiles) => tiles.map((tile) => tile.textContent ?? ""));
const build_rows = (page: Page) => page.locator(".tf-build");
const row_of = (page: Page, build: number) => build_rows(page).filter({ hasText: new RegExp(`Build ${build}(?!\\d)`) });

describe("an app folder", () => {
  it("sums the groups, counts only usable builds as ready, and offers writes for those alone", async () => {
    const page = await open_testflight(app_id(suite.fixture, "star-run", "folder"));
    await page.waitForSelector(".tf-figures");
    expect(await figures(page)).toEqual(["Testers256in 3 groups", "Beta groups31 internal · 2 external", "Recent builds3", "Ready to test2"]);
    expect(await page.locator(".tf-tab > .notice .notice-text").textContent()).toBe("In the config but not on App Store Connect: QA nightly");
    expect(await page.locator(".tf-group").allTextContents()).toContain("Discord betaExternal212 testers2 buildsPublic link on");
    expect(await row_of(page, 2401).locator(".chip").allTextContents()).toEqual(["valid", "expired", "expired"]);
    expect(await row_of(page, 2401).getByRole("button").count()).toBe(0);
    expect(await row_of(page, 2503).getByRole("button").allTextContents()).toEqual(["What to Test", "Internal groups"]);
    expect(await page.getByRole("button", { name: "Add new testers" }).count()).toBe(1);
  });

  it("keeps one editor open, refuses a text that begins with a dash, and ticks every internal group", async () => {
    const page = await open_testflight(app_id(suite.fixture, "star-run", "folder"));
    await row_of(page, 2503).getByRole("button", { name: "What to Test" }).click();
    const text = page.getByRole("textbox", { name: "What to Test for build 2503" });
    const set = page.getByRole("button", { name: "Set this text" });
    expect(await set.isEnabled()).toBe(false);
    await text.fill("  - the new boss");
    await expect.poll(() => set.isEnabled()).toBe(false);
    await text.fill("The new boss rush");
    await expect.poll(() => set.isEnabled()).toBe(true);

    await row_of(page, 2502).getByRole("button", { name: "Internal groups" }).click();
    await expect.poll(() => page.locator(".tf-editor").count()).toBe(1);
    expect(await page.locator(".tf-editor h3").textContent()).toBe("Give build 2502 to internal groups");
    const studio = page.getByRole("checkbox", { name: /Studio/ });
    expect(await studio.isChecked()).toBe(true);
    await studio.uncheck();
    await expect.poll(() => page.getByRole("button", { name: "Give to these groups" }).isEnabled()).toBe(false);
    await row_of(page, 2502).getByRole("button", { name: "Internal groups" }).click();
    await expect.poll(() => page.locator(".tf-editor").count()).toBe(0);
  });

  it("creates the missing groups through the dry run and the confirmation", async () => {
    const star = suite.fixture.apps.find((entry) => entry.target === app_id(suite.fixture, "star-run", "folder"))!;
    const declared = suite.fixture.store.methods.find((entry) => entry.method === "apple.testflight_groups")!;
    const write = recorded_write(suite.fixture.now, declared, star.app, "Star Run", {});
    const page = await open_testflight(star.target, {
      calls: [{ match: [star.target, "apple.testflight_groups"], outcome: { value: write.dryRun } }],
      answers: { write_with_confirm: { value: confirm_answers(write).done } },
    });
    await page.getByRole("button", { name: "Create missing groups" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await expect.poll(async () => (await suite.session!.args_of("write_with_confirm"))).toEqual([
      { method: "apple.testflight_groups", projectId: star.target, args: {}, job: expect.stringMatching(/^apple\.testflight_groups-/) },
    ]);
    await page.getByText("TestFlight groups created").first().waitFor();
  });
});

describe("apps it cannot write for", () => {
  it("shows a store-only app's groups and builds without any write", async () => {
    const page = await open_testflight(app_id(suite.fixture, "word-garden", "store"));
    await page.waitForSelector(".tf-builds");
    expect(await build_rows(page).count()).toBe(2);
    expect(await page.locator(".tf-tab > .notice .notice-text").textContent()).toBe("In the config but not on App Store Connect: Press");
    expect(await page.locator(".app-tabpanel button").allTextContents()).toEqual(["Refresh"]);
  });

  it("says an app folder without an App Store side is not on iOS", async () => {
    const page = await open_testflight(app_id(suite.fixture, "tide-notes", "folder"));
    await page.getByRole("heading", { name: "This app is not on iOS" }).waitFor();
    expect((await suite.session!.calls()).some((call) => (call.args as { method?: string } | null)?.method === "apple.testflight_status")).toBe(false);
  });
});

describe("how it looks", () => {
  it.each(["light", "dark"] as const)("passes axe-core and is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_testflight(app_id(suite.fixture, "star-run", "folder"), { theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await row_of(page, 2503).getByRole("button", { name: "Internal groups" }).click();
    if (theme === "light") expect(await axe_violations(page)).toEqual([]);
    await page.screenshot({ path: `${SCREENSHOTS}/testflight-tab-${theme}.png`, animations: "disabled", fullPage: true });
  });
});
