// The app information editor on the main page: typing makes pending edits with undo and redo, the
// save sends them to the tool in key order and writes them through the confirmed write, and the
// store pushes wait while edits are pending.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_main_page, open_side_app } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";
import { tool_result } from "./support/tool_runs";

const SAVE_FIRST = "Save your edits first: the store gets what the files hold.";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });

function star_run(): { folder: string; config: unknown } {
  const project = suite.fixture.projects.find((entry) => entry.name === "Star Run");
  const demo = suite.fixture.store.folders.find((entry) => entry.folder.endsWith("star-run"));
  if (!project || !demo) throw new Error("no Star Run folder in the fixture");
  return { folder: project.id, config: demo.config };
}

/** The folder's editable data as the tool answers it, with a masked contact and git changes. */
function editable(config: unknown) {
  return {
    config,
    contact: { email: "s•••@demostudio.example" },
    demoAccount: "reviewer@demostudio.example",
    limits: { reviewNotesBytes: 4000 },
    languages: [],
    play: [],
    apple: [],
    files: { config: "ferroquill.config.json", contact: ".ferroquill/contact.json" },
    git: { repo: true, uncommitted: ["ferroquill.config.json", "store/listing.md"] },
    appName: "Star Run",
    appleName: "Star Run",
  };
}

const PLAN = {
  changes: [{ what: "apple.name", from: null, to: "Star Run: Galaxy" }],
  issues: [],
  files: [{ rel: "ferroquill.config.json", created: false, masked: false, diff: ["+ apple.name: \"Star Run: Galaxy\""] }],
  errors: 0,
};

const WRITTEN = { value: { confirmed: true, stage: "done", dryRun: tool_result(PLAN, "plan"), result: tool_result(PLAN, "1 changes in 1 files") } };

/** `write` is how the confirmed save answers: at once by default. */
async function open_editor(theme?: "light" | "dark", write: Outcome = WRITTEN): Promise<Page> {
  const { folder, config } = star_run();
  const page = await open_main_page(suite, {
    ...(theme ? { theme } : {}),
    viewport: { width: 1200, height: 900 },
    calls: [
      { match: [folder, "project.editable"], outcome: value(tool_result(editable(config), "reading the config")) },
      { match: [folder, "project.edit"], outcome: value(tool_result(PLAN, "1 changes in 1 files")) },
    ],
    answers: { write_with_confirm: write },
  });
  await open_side_app(page, "Star Run");
  await page.getByRole("tab", { name: /Store page/ }).click();
  await page.locator(".section-views button", { hasText: "App info" }).click();
  await page.waitForSelector("#ed-config-apple-name");
  return page;
}

const edit_calls = async () =>
  (await suite.session!.calls()).filter((call) => call.name === "sidecar_call" && (call.args as { method: string }).method === "project.edit").map((call) => call.args);

describe("the app information editor", () => {
  it("keeps typed changes pending with undo and redo, and blocks the store pushes meanwhile", async () => {
    const page = await open_editor();
    const name = page.locator("[data-edit='config:apple.name']");
    await page.fill("#ed-config-apple-name", "Star Run: Galaxy");
    await expect.poll(() => name.locator(".ed-count").textContent()).toBe("16 / 30");
    expect(await name.locator(".ed-dot").getAttribute("title")).toBe("Unsaved change");
    expect(await name.locator(".ed-was span").textContent()).toBe("Saved: (empty)");
    await page.selectOption("#ed-config-apple-info-contentRights", "USES_THIRD_PARTY_CONTENT");
    await expect.poll(() => page.locator(".ed-save .chip").first().textContent()).toBe("2 unsaved changes");
    // Only the config file counts for this area: the listing's uncommitted file is not named.
    expect(await page.locator(".ed-save").textContent()).toContain("Uncommitted in git: ferroquill.config.json. ferroquill never commits.");
    expect(await page.locator(".ed-blocked").allTextContents()).toEqual(Array(5).fill(SAVE_FIRST));
    // The promotion pushes are never blocked.
    expect(await page.locator(".ed-push[data-method='apple.cpp_create'] .ed-blocked").count()).toBe(0);

    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => page.locator(".ed-save .chip").first().textContent()).toBe("1 unsaved change");
    expect(await page.inputValue("#ed-config-apple-info-contentRights")).toBe("");
    await page.getByRole("button", { name: "Redo" }).click();
    await expect.poll(() => page.inputValue("#ed-config-apple-info-contentRights")).toBe("USES_THIRD_PARTY_CONTENT");

    // Typing the saved value back drops the edit and its dot.
    await page.fill("#ed-config-apple-name", "");
    await expect.poll(() => name.locator(".ed-dot").count()).toBe(0);
    // The stored contact never comes back in clear: typing replaces it, and is checked.
    expect(await page.getAttribute("#ed-contact-email", "placeholder")).toBe("s•••@demostudio.example");
    await page.fill("#ed-contact-email", "owner@");
    await expect.poll(() => page.locator("[data-edit='contact:email'] .ed-issues li.error").textContent()).toBe("not an email address");
    expect(await page.locator(".ed-save .chip").first().textContent()).toBe("2 unsaved changes");

    // An unanswered age-rating question names the answer App Store Connect assumes, until answered.
    const loot_box = page.locator("[data-edit='config:apple.info.ageRating.lootBox']");
    expect(await loot_box.locator("label").textContent()).toBe("Loot box");
    expect(await loot_box.locator(".ed-hint").textContent()).toBe("Default: No");
    await page.selectOption("#ed-config-apple-info-ageRating-lootBox", "true");
    await expect.poll(() => loot_box.locator(".ed-hint").count()).toBe(0);
  });

  it("reviews the area's changes as one dry run in key order, then saves them and unblocks the pushes", async () => {
    const page = await open_editor();
    await page.fill("#ed-config-apple-name", "Star Run: Galaxy");
    await page.selectOption("#ed-config-apple-info-contentRights", "USES_THIRD_PARTY_CONTENT");
    await page.getByRole("button", { name: "Review and save" }).click();
    await page.waitForSelector(".ed-plan");
    const ops = JSON.stringify([
      { kind: "config", path: "apple.info.contentRights", value: "USES_THIRD_PARTY_CONTENT" },
      { kind: "config", path: "apple.name", value: "Star Run: Galaxy" },
    ]);
    const { folder } = star_run();
    expect(await edit_calls()).toEqual([{ method: "project.edit", projectId: folder, params: { args: { ops } }, job: null }]);
    expect(await page.locator(".ed-plan .ed-diff summary").textContent()).toBe("ferroquill.config.json");
    expect(await page.locator(".ed-plan .ed-diff").getAttribute("open")).not.toBeNull();

    await page.locator(".ed-plan").getByRole("button", { name: "Save to the app folder" }).click();
    await page.locator(".ed-save .muted", { hasText: "No unsaved changes" }).waitFor();
    const writes = (await suite.session!.args_of("write_with_confirm"));
    expect(writes).toMatchObject([{ method: "project.edit", projectId: folder, args: { ops } }]);
    expect(await page.locator(".ed-plan").count()).toBe(0);
    expect(await page.locator(".ed-blocked").count()).toBe(0);
    // The saved data is read again from the folder.
    await expect
      .poll(async () => (await suite.session!.calls()).filter((call) => (call.args as { method?: string }).method === "project.editable").length)
      .toBeGreaterThan(1);
    expect(suite.session?.console_errors).toEqual([]);
  });
});

describe("a list field", () => {
  const editable_reads = async (folder: string) =>
    (await suite.session!.calls()).filter((call) => {
      const args = call.args as { method?: string; projectId?: string };
      return args.method === "project.editable" && args.projectId === folder;
    }).length;

  it("keeps what is typed while the page redraws under it, and stores the list once typing ends", async () => {
    const { folder, config } = star_run();
    // The folder's reads wait for the test, so that one can end while the user types.
    const page = await open_main_page(suite, {
      viewport: { width: 1200, height: 900 },
      // Reading everything paces its lanes by the clock, so it must run.
      clock: "running",
      calls: [
        { match: [folder, "project.editable"], outcome: { held: true } },
        { match: [folder, "project.edit"], outcome: value(tool_result(PLAN, "1 changes in 1 files")) },
      ],
    });
    const answer_read = async (name: string) => {
      await expect.poll(() => suite.session!.settle("sidecar_call", { value: tool_result(editable({ ...(config as object), apple: { name } }), "reading the config") }))
        .toBe(true);
    };
    await open_side_app(page, "Star Run");
    await page.getByRole("tab", { name: /Store page/ }).click();
    await page.locator(".section-views button", { hasText: "App info" }).click();
    await answer_read("Star Run");
    const countries = page.locator("#ed-config-play-countries");
    await countries.click();
    await page.keyboard.press("ControlOrMeta+A");
    await page.keyboard.type("us, gb");

    // Reading everything reads the folder again; its answer draws the editor anew.
    const reads_before = await editable_reads(folder);
    await suite.session!.emit("tray-action", "read");
    await expect.poll(() => editable_reads(folder)).toBeGreaterThan(reads_before);
    await answer_read("Star Run: Galaxy");
    await expect.poll(() => page.inputValue("#ed-config-apple-name")).toBe("Star Run: Galaxy");
    expect(await countries.inputValue()).toBe("us, gb");

    await page.keyboard.type(", fr");
    await page.keyboard.press("Tab");
    await expect.poll(() => countries.inputValue()).toBe("US, GB, FR");
    expect(await page.locator(".ed-save .chip").first().textContent()).toBe("1 unsaved change");
    await page.getByRole("button", { name: "Review and save" }).click();
    await page.waitForSelector(".ed-plan");
    const ops = JSON.stringify([{ kind: "config", path: "play.countries", value: ["US", "GB", "FR"] }]);
    expect(await edit_calls()).toEqual([{ method: "project.edit", projectId: folder, params: { args: { ops } }, job: null }]);
  });
});

describe("a save that takes a while", () => {
  it("keeps an edit typed while the tool writes, and undo walks back only that edit", async () => {
    const page = await open_editor(undefined, { held: true });
    await page.fill("#ed-config-apple-name", "Star Run: Galaxy");
    await page.getByRole("button", { name: "Review and save" }).click();
    await page.locator(".ed-plan").getByRole("button", { name: "Save to the app folder" }).click();
    await expect.poll(async () => (await suite.session!.args_of("write_with_confirm")).length).toBe(1);

    const deletion = "https://demostudio.example/delete";
    await page.fill("#ed-config-accounts-deletionUrl", deletion);
    expect(await suite.session!.settle("write_with_confirm", WRITTEN)).toBe(true);
    // The folder is read again once the save is done.
    await expect
      .poll(async () => (await suite.session!.calls()).filter((call) => (call.args as { method?: string }).method === "project.editable").length)
      .toBeGreaterThan(1);
    await page.locator(".ed-save .chip", { hasText: "1 unsaved change" }).waitFor();
    expect(await page.inputValue("#ed-config-accounts-deletionUrl")).toBe(deletion);
    expect(await page.locator("[data-edit='config:accounts.deletionUrl'] .ed-dot").count()).toBe(1);
    expect(await page.locator("[data-edit='config:apple.name'] .ed-dot").count()).toBe(0);
    expect((await suite.session!.args_of("write_with_confirm"))[0]).toMatchObject({
      args: { ops: JSON.stringify([{ kind: "config", path: "apple.name", value: "Star Run: Galaxy" }]) },
    });

    await page.getByRole("button", { name: "Undo" }).click();
    await page.locator(".ed-save .muted", { hasText: "No unsaved changes" }).waitFor();
    const saved = (star_run().config as { accounts?: { deletionUrl?: string } }).accounts?.deletionUrl ?? "";
    expect(await page.inputValue("#ed-config-accounts-deletionUrl")).toBe(saved);
    expect(await page.getByRole("button", { name: "Undo" }).isDisabled()).toBe(true);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations with a pending edit", async () => {
    const page = await open_editor();
    await page.fill("#ed-config-apple-name", "Star Run: Galaxy");
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_editor(theme);
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.fill("#ed-config-apple-name", "Star Run: Galaxy");
    await page.screenshot({ path: `${SCREENSHOTS}/app-info-editor-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
