// The app screen on the main page under the common fixture: opening an app, its sections and their
// keys, a store-only app, a folder that is gone, the leave question while an edit waits, and how it
// looks.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { open_main_page, open_side_app } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { dismissed_dialogs, expect_leave_question } from "./support/leave_question";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { StaticServer } from "./support/static_server";
import { serve_test_page } from "./support/test_pages";
import TAB_NAMES from "../src/texts/en/tab";

const suite = use_page_suite();
let leave_page: StaticServer;

beforeAll(async () => {
  leave_page = await serve_test_page("app-leave");
});

afterAll(async () => {
  await leave_page?.close();
});

/** The page with reading left to the user, so that only the saved reads show. */
function open_page(server: StaticServer, theme?: "light" | "dark"): Promise<Page> {
  return open_main_page(suite, {
    server,
    ...(theme ? { theme } : {}),
    viewport: { width: 1200, height: 900 },
    answers: { overrides_set: { value: suite.fixture.workspace.overrides } },
  });
}

function folder_id(name: string): string {
  const found = suite.fixture.projects.find((project) => project.name === name);
  if (!found) throw new Error(`no folder ${name} in the fixture`);
  return found.id;
}

const section_tabs = (page: Page) => page.locator(".app-section-strip [role=tab]");
const selected_section = (page: Page) => page.locator(".app-section-strip [role=tab][aria-selected=true] .tab-label").textContent();
const crumbs = (page: Page) => page.locator("nav.crumbs li").allTextContents();
const view_names = (page: Page) => page.locator(".section-views button").allTextContents();

/** Every tab of the app, section by section, as the section heads offer them. */
async function every_tab(page: Page): Promise<string[]> {
  const tabs: string[] = [];
  for (let index = 0; index < (await section_tabs(page).count()); index += 1) {
    await section_tabs(page).nth(index).click();
    await page.waitForSelector(`.app-tabpanel[aria-labelledby='${await section_tabs(page).nth(index).getAttribute("id")}']`);
    const views = await view_names(page);
    // A section of one tab has no tab buttons: the panel names the tab it shows.
    const shown = (await page.locator(".app-tabpanel").getAttribute("data-tab")) ?? "";
    tabs.push(...(views.length > 0 ? views : [(TAB_NAMES as Record<string, string>)[shown] ?? shown]));
  }
  return tabs;
}

describe("an app with its folder", () => {
  it("opens from the side bar with its hero, sections and the releases tab", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Star Run");
    expect(await page.locator(".hero").getAttribute("class")).not.toContain("compact");
    const store_ids = await page.locator(".app-screen .store-badge .store-badge-id").allTextContents();
    expect(store_ids).toEqual(["com.demostudio.starrun", "com.demostudio.starrun"]);
    expect(await section_tabs(page).locator(".tab-label").allTextContents()).toEqual(["Release", "Store page", "Revenue", "Players", "Health"]);
    expect(await section_tabs(page).locator("kbd").allTextContents()).toEqual(["1", "2", "3", "4", "5"]);
    await page.locator(".app-tabpanel .releases-tab").waitFor();
    // The release waits for a blocker that the checks name: the head leads there, and no further.
    expect(await page.locator(".section-next").textContent()).toBe("1 blocker before submitOpen Checks");
    await page.getByRole("button", { name: "Open Checks" }).click();
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio", "Star Run", "Health", "Checks"]);
    expect(await page.locator(".section-next").textContent()).toBe("1 problem to fix first");
    // A game with its folder: every one of the thirteen tabs.
    expect(await every_tab(page)).toHaveLength(13);
  });

  it("switches sections with the keys 1 to 5, at each section's first tab", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Pocket Ledger");
    const seen: (string | null)[] = [];
    for (const digit of ["5", "3", "4", "2", "1"]) {
      await page.keyboard.press(digit);
      seen.push(await selected_section(page));
    }
    expect(seen).toEqual(["Health", "Revenue", "Players", "Store page", "Release"]);
    await page.keyboard.press("4");
    // No game: the players have the reviews alone, and no tab buttons in their head.
    expect(await crumbs(page)).toEqual(["Portfolio", "Pocket Ledger", "Players"]);
    expect(await page.locator(".section-views").count()).toBe(0);
    expect(await page.locator(".section-head-title").textContent()).toBe("Players");
    expect(await every_tab(page)).toHaveLength(12);
  });

  it("moves the app to a studio through the overrides", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Tide Notes");
    const studio = suite.fixture.studios[0];
    if (!studio) throw new Error("the fixture has no studio");
    await page.getByRole("combobox", { name: /^Studio/ }).selectOption(studio.id);
    const sent = async () => ((await suite.session?.args_of("overrides_set")) ?? []);
    await expect.poll(sent).toHaveLength(1);
    expect(await sent()).toMatchObject([{ overrides: { appStudio: [{ key: `project:${folder_id("Tide Notes")}`, studio: studio.id }] } }]);
  });
});

describe("an app without a usable folder", () => {
  it("shows a store-only app read-only: seven tabs, the link banner and no write", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Word Garden");
    await page.getByText("Store only.", { exact: true }).waitFor();
    // The rejection is a blocker of the release section: its count stands in the blockers' tone,
    // unlike the grey key caps beside it.
    const count = section_tabs(page).locator(".tab-count");
    await expect.poll(() => count.allTextContents()).toEqual(["1"]);
    expect(await count.getAttribute("class")).toContain("tone-bad");
    for (const action of ["Link a folder", "Start an app folder here", "Import from fastlane"]) {
      expect(await page.getByRole("button", { name: action }).isEnabled()).toBe(true);
    }
    expect(await section_tabs(page).locator(".tab-label").allTextContents()).toEqual(["Release", "Store page", "Players", "Health"]);
    expect(await every_tab(page)).toEqual(["Releases", "TestFlight", "Listings", "Store art", "Reviews", "Health", "Growth"]);
    await page.keyboard.press("2");
    await expect.poll(() => page.locator(".section-next").textContent()).toBe("The live store page, read from the stores");
    const calls = ((await suite.session?.calls()) ?? []).map((call) => call.name);
    expect(calls.filter((name) => name === "write_with_confirm" || name.startsWith("project_"))).toEqual([]);
  });

  it("links a store-only app to a folder the user picks, and claims no link that was cancelled or not kept", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Word Garden");
    const calls_of = async (name: string) => ((await suite.session?.calls()) ?? []).filter((call) => call.name === name);
    await suite.session?.answer("project_add", { value: null });
    await page.getByRole("button", { name: "Link a folder" }).click();
    await expect.poll(async () => (await calls_of("project_add")).length).toBe(1);
    await page.waitForTimeout(100);
    expect(await calls_of("overrides_set")).toEqual([]);

    // A link the host does not keep is no success.
    const folder = { ...suite.fixture.projects[0], id: "garden-folder", name: "word-garden" };
    await suite.session?.answer("project_add", { value: folder });
    await suite.session?.answer("overrides_set", { error: { code: -1, message: "disk full" } });
    await page.getByRole("button", { name: "Link a folder" }).click();
    await page.locator(".toast-title", { hasText: "Not saved" }).waitFor();
    expect(await page.locator(".toast-title", { hasText: "is linked" }).count()).toBe(0);

    await suite.session?.answer("overrides_set", { value: suite.fixture.workspace.overrides });
    const workspace_reads = (await calls_of("projects_list")).length;
    await page.getByRole("button", { name: "Link a folder" }).click();
    await page.locator(".toast-title", { hasText: "word-garden is linked" }).waitFor();
    const sent = (await calls_of("overrides_set")).at(-1);
    const links = (sent?.args as { overrides: { links: { key: string; project: string }[] } }).overrides.links;
    expect(links.map((link) => link.project)).toEqual(["garden-folder", "garden-folder"]);
    expect(links.map((link) => link.key.split(":")[0]).sort()).toEqual(["android", "ios"]);
    expect((await calls_of("projects_list")).length).toBeGreaterThan(workspace_reads);
  });

  it("shows a folder that is gone with its banner and no tabs", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Orbit Golf");
    await page.getByText("Folder not found.", { exact: true }).waitFor();
    expect(await page.locator(".notice").getByRole("button", { name: "Locate…" }).isEnabled()).toBe(true);
    expect(await page.getByRole("button", { name: "Remove from list" }).isEnabled()).toBe(true);
    expect(await page.locator("[role=tablist], [role=tabpanel]").count()).toBe(0);
    // The hero offers what fixes it, not an upload that leads back here.
    const hero = page.locator(".pf-cta");
    expect(await hero.innerText()).toBe("Locate…");
    await hero.click();
    await expect.poll(async () => ((await suite.session?.calls()) ?? []).filter((call) => call.name === "project_locate").length).toBe(1);
  });
});

describe("the hero's call to action", () => {
  /** Where the focus is: the part of the tab that holds it, and whether it is inside the view. */
  const focus_of = (page: Page) =>
    page.evaluate(() => {
      const focused = document.activeElement as HTMLElement;
      const box = focused.getBoundingClientRect();
      const view = document.getElementById("content")!.getBoundingClientRect();
      return {
        part: focused.closest("[data-cta]")?.getAttribute("data-cta") ?? focused.closest("[data-train]")?.getAttribute("data-train") ?? focused.id,
        tag: focused.tagName,
        in_view: box.bottom > view.top && box.top < view.bottom,
      };
    });

  it.each([
    ["on the tab it names, brings the rollout control into view and focuses it", "releases"],
    ["from another tab, opens the releases at the rollout control", "growth"],
  ])("%s", async (_case, tab) => {
    const page = await open_page(suite.server);
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "app", appId: folder_id("Star Run"), tab }));
    await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`);
    await page.getByRole("button", { name: "Roll out (now 20%)" }).click();
    await expect.poll(() => focus_of(page)).toEqual({ part: "rollout", tag: "SELECT", in_view: true });
    expect(await page.locator(".app-tabpanel").getAttribute("data-tab")).toBe("releases");
  });

  it("offers a store-only app no release it cannot make, and leads to its versions", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Moon Maps");
    await page.locator(".app-tabpanel .releases-tab").waitFor();
    const cta = page.locator(".hero .pf-cta");
    expect(await cta.textContent()).toBe("Open releases");
    // The approved version the store holds is not one this screen can release.
    expect(await page.locator(".app-tabpanel button", { hasText: /^Release/ }).count()).toBe(0);
    await cta.click();
    await expect.poll(() => focus_of(page)).toEqual({ part: "next", tag: "SECTION", in_view: true });
  });
});

describe("unsaved edits", () => {
  it("marks their section and tab, and asks before the page is left on any screen until they are dropped", async () => {
    const page = await open_page(leave_page);
    const star = folder_id("Star Run");
    await open_side_app(page, "Star Run");
    await page.locator("#stage-folder").fill(star);
    await page.getByRole("button", { name: "Stage an edit" }).click();
    const dot = page.locator(".app-section-strip #tab-store .tab-dot");
    expect(await dot.getAttribute("title")).toBe("1 unsaved change");
    await page.keyboard.press("2");
    await expect.poll(() => page.locator(".section-view:has-text('App info') .tab-dot").getAttribute("title")).toBe("1 unsaved change");

    const dialogs = dismissed_dialogs(page);
    await expect_leave_question(page, dialogs);
    // Kept: the page was not left.
    expect(await dot.count()).toBe(1);

    // Off the app screen the edit still waits: the page asks, and staying leads back to the edit.
    await page.locator("aside").getByRole("button", { name: /^Portfolio/ }).click();
    await page.waitForSelector(".pf-screen");
    dialogs.length = 0;
    await expect_leave_question(page, dialogs);
    await expect.poll(() => page.locator(".app-tabpanel").getAttribute("data-tab")).toBe("appinfo");
    expect(await page.locator(".app-screen .hero-name").textContent()).toBe("Star Run");

    // With the edit dropped, the page leaves without asking.
    await page.getByRole("button", { name: "Drop the edits" }).click();
    await expect.poll(() => dot.count()).toBe(0);
    await page.reload();
    await page.waitForSelector(".side-app");
    expect(dialogs).toEqual(["beforeunload"]);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations", async () => {
    const page = await open_page(suite.server);
    await open_side_app(page, "Star Run");
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_page(suite.server, theme);
    await open_side_app(page, "Star Run");
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.screenshot({ path: `${SCREENSHOTS}/app-screen-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
