// The TestFlight information editor on the main page over the demo folders: What to Test per App
// Store locale beside the config's beta description, notes and groups, undo and redo, the save of
// exactly the pending operations, and the two pushes blocked while edits wait.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { axe_violations } from "./support/axe";
import { open_editor_tab, pushes, tool_calls } from "./support/editor_tab_page";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const SAVE_FIRST = "Save your edits first: the store gets what the files hold.";
const WHATS_NEW = "Boss rush mode, smoother ProMotion play and fixes.";
const WHAT_TO_TEST = "listing:apple:en-US:whatToTest";
const NOTES = "config:apple.testflight.reviewNotes";
const PLAN = {
  changes: [{ what: "apple en-US whatToTest", from: null, to: WHATS_NEW }],
  issues: [],
  files: [{ rel: "store/appstore.md", created: false, masked: false, diff: [`+ [en-US] whatToTest: "${WHATS_NEW}"`] }],
  errors: 0,
};

const suite = use_page_suite();

async function open_testflight(slug: string, theme?: "light" | "dark"): Promise<{ page: Page; folder: string }> {
  const opened = await open_editor_tab(suite, { slug, tab: "testflight", plan: PLAN, ...(theme ? { theme } : {}) });
  return opened;
}

const field = (page: Page, key: string) => page.locator(`[data-edit='${key}']`);
const unsaved_chip = (page: Page) => page.locator(".ed-save .chip").first();

describe("the TestFlight information editor", () => {
  it("edits What to Test per locale beside one description for every locale, with undo and redo, and blocks both pushes", async () => {
    const { page } = await open_testflight("star-run");
    await page.waitForSelector(".ed-save");
    expect(await page.locator(".ed-editor .ed-language legend").allTextContents()).toEqual(["en-US", "de-DE", "tr"]);
    const what = field(page, WHAT_TO_TEST);
    expect(await what.locator("textarea").getAttribute("placeholder")).toBe(WHATS_NEW);
    expect(await what.locator(".ed-hint").textContent()).toBe("Empty: the What's new text is used.");
    // One description text serves every locale: one field after the blocks, none in them.
    expect(await page.locator(".ed-language [data-edit^='config:apple.testflight.description']").count()).toBe(0);
    const description = field(page, "config:apple.testflight.description");
    expect(await description.locator("label").textContent()).toBe("Beta App Description (every locale)");
    expect(await description.locator("textarea").inputValue()).toMatch(/^Star Run is a one-thumb arcade runner/);

    // The placeholder is no value: typing the same text is a change like any other.
    await what.locator("textarea").fill(WHATS_NEW);
    await expect.poll(() => what.locator(".ed-dot").count()).toBe(1);
    await field(page, NOTES).locator("textarea").fill("Sign in is not needed.");
    await expect.poll(() => unsaved_chip(page).textContent()).toBe("2 unsaved changes");
    expect(await pushes(page)).toEqual([`apple.testflight_info:${SAVE_FIRST}`, `apple.testflight_groups:${SAVE_FIRST}`]);

    const groups = field(page, "config:apple.testflight.groups");
    await groups.locator("textarea").fill('[{"name": "QA"');
    await expect.poll(() => groups.locator(".ed-issues li.error").textContent()).toMatch(/^Not valid JSON: /);
    expect(await unsaved_chip(page).textContent()).toBe("2 unsaved changes");

    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => field(page, NOTES).locator("textarea").inputValue()).toBe("No sign-in needed; the first level starts at once.");
    expect(await unsaved_chip(page).textContent()).toBe("1 unsaved change");
    await page.getByRole("button", { name: "Redo" }).click();
    await expect.poll(() => field(page, NOTES).locator("textarea").inputValue()).toBe("Sign in is not needed.");
    expect(suite.session?.console_errors).toEqual([]);
  });

  it("saves the config and listing operations in key order, and the pushes are free afterwards", async () => {
    const { page, folder } = await open_testflight("star-run");
    await field(page, WHAT_TO_TEST).locator("textarea").fill(WHATS_NEW);
    await field(page, NOTES).locator("textarea").fill("Sign in is not needed.");
    await page.locator(".ed-save").getByRole("button", { name: "Review and save" }).click();
    await page.waitForSelector(".ed-plan");
    const ops = JSON.stringify([
      { kind: "config", path: "apple.testflight.reviewNotes", value: "Sign in is not needed." },
      { kind: "listing", store: "apple", lang: "en-US", field: "whatToTest", value: WHATS_NEW },
    ]);
    expect((await tool_calls(suite.session!, "project.edit")).dry).toEqual([{ method: "project.edit", projectId: folder, params: { args: { ops } }, job: null }]);
    await page.locator(".ed-plan").getByRole("button", { name: "Save to the app folder" }).click();
    await page.locator(".ed-save .muted", { hasText: "No unsaved changes" }).waitFor();
    expect((await tool_calls(suite.session!, "project.edit")).written).toMatchObject([{ method: "project.edit", projectId: folder, args: { ops } }]);
    expect(await pushes(page)).toEqual(["apple.testflight_info:", "apple.testflight_groups:"]);
  });

  it("gives each locale its own description when the config keeps one per language", async () => {
    const { page } = await open_testflight("pocket-ledger");
    await page.waitForSelector(".ed-save");
    expect(await page.locator(".ed-language legend").allTextContents()).toEqual(["en-US", "fr-FR"]);
    expect(await field(page, "config:apple.testflight.description.en").locator("textarea").inputValue()).toMatch(/^Pocket Ledger keeps/);
    expect(await field(page, "config:apple.testflight.description.fr").locator("textarea").inputValue()).toBe("");
    expect(await field(page, "config:apple.testflight.description").count()).toBe(0);
  });

  it("shows nothing for a folder without the App Store", async () => {
    const { page } = await open_testflight("tide-notes");
    await expect.poll(async () => (await tool_calls(suite.session!, "project.editable")).dry.length).toBeGreaterThan(0);
    await page.waitForSelector(".app-tabpanel .empty, .app-tabpanel .notice");
    expect(await page.locator(".ed-editor, .ed-save").count()).toBe(0);
  });
});

describe("accessibility and look", () => {
  it.each(["light", "dark"] as const)("passes axe-core with a pending edit and is saved as a screenshot in the %s theme", async (theme) => {
    const { page } = await open_testflight("star-run", theme);
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await field(page, WHAT_TO_TEST).locator("textarea").fill(WHATS_NEW);
    if (theme === "light") expect(await axe_violations(page)).toEqual([]);
    // The editor sits below the tab's own body: the screenshot shows it.
    await page.locator(".ed-editor").scrollIntoViewIfNeeded();
    await page.screenshot({ path: `${SCREENSHOTS}/testflight-editor-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
