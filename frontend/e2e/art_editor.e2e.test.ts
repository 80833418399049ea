// The screenshot order and caption editor below the store art tab: moving scenes and typing
// captions make pending edits with undo and redo, the save sends them to the tool as one list of
// operations, and a frame is replaced in the folder of the language chosen under "Frames of".
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";
import { tool_result } from "./support/tool_runs";

const suite = use_page_suite();


const SCENES = [{ id: "title", frames: [{ src: "title.png" }] }, { id: "levels", frames: [{ src: "levels.png" }] }, { id: "boss" }];

function editable() {
  const demo = suite.fixture.store.folders.find((entry) => entry.folder.endsWith("star-run"));
  if (!demo) throw new Error("no Star Run folder in the fixture");
  const config = { ...(demo.config as Record<string, unknown>), shots: { frames: "store/shots/frames/", scenes: SCENES } };
  return {
    config,
    contact: null,
    limits: {},
    languages: [{ id: "en" }, { id: "de" }],
    play: [],
    apple: [],
    files: { config: "ferroquill.config.json", shotsCopy: "store/copy.json" },
    git: { repo: false, uncommitted: [] },
    appName: "Star Run",
    shotsCopy: {
      en: { title: { eyebrow: "NEW", title: ["Run far", "Jump high"], sub: "Forty levels" } },
      de: { title: { eyebrow: "NEU", title: ["Lauf weit", "Spring hoch"], sub: "Vierzig Level" } },
    },
  };
}

const PLAN = {
  changes: [{ what: "shots.scenes", from: null, to: "[…]" }],
  issues: [],
  files: [{ rel: "ferroquill.config.json", created: false, masked: false, diff: ["+ shots.scenes"] }],
  errors: 0,
};

async function open_editor(options: { theme?: "light" | "dark"; answers?: Record<string, Outcome> } = {}): Promise<{ page: Page; folder: string }> {
  const folder = app_id(suite.fixture, "star-run", "folder");
  const page = await open_app_tab(suite, {
    appId: folder,
    tab: "art",
    ready: ".shots-list",
    ...(options.theme ? { theme: options.theme } : {}),
    calls: [
      { match: [folder, "project.editable"], outcome: { value: tool_result(editable(), "reading the config") } },
      { match: [folder, "project.edit"], outcome: { value: tool_result(PLAN, "2 changes in 2 files") } },
      { match: [folder, "art.replace"], outcome: { value: tool_result({}, "would replace title.png") } },
    ],
    answers: {
      write_with_confirm: { value: { confirmed: true, stage: "done", dryRun: tool_result(PLAN, "plan"), result: tool_result(PLAN, "saved") } },
      ...options.answers,
    },
  });
  return { page, folder };
}

const scene_order = (page: Page) => page.locator(".shots-row strong").allTextContents();
const unsaved = (page: Page) => page.locator(".ed-save .ed-save-state > :first-child").textContent();

describe("the screenshot order and caption editor", () => {
  it("keeps moves and captions pending with undo and redo, and saves them as one list of operations", async () => {
    const { page, folder } = await open_editor();
    expect(await scene_order(page)).toEqual(["title", "levels", "boss"]);
    expect(await page.getByRole("button", { name: "Move title up" }).isDisabled()).toBe(true);
    expect(await page.getByRole("button", { name: "Move boss down" }).isDisabled()).toBe(true);

    // Down and back up leaves nothing pending.
    await page.getByRole("button", { name: "Move title down" }).click();
    expect(await scene_order(page)).toEqual(["levels", "title", "boss"]);
    await page.getByRole("button", { name: "Move title up" }).click();
    expect(await unsaved(page)).toBe("No unsaved changes");

    await page.getByRole("button", { name: "Move title down" }).click();
    await page.fill("#ed-shotsCopy-en-title-eyebrow", "NEW LEVELS");
    const eyebrow = page.locator("[data-edit='shotsCopy:en:title:eyebrow']");
    expect(await eyebrow.locator(".ed-count").textContent()).toBe("10 / 40");
    expect(await page.inputValue("#ed-shotsCopy-en-title-title-1")).toBe("Jump high");
    expect(await unsaved(page)).toBe("2 unsaved changes");
    expect(await page.locator(".ed-blocked").allTextContents()).toEqual(Array(4).fill("Save your edits first: the store gets what the files hold."));

    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => page.inputValue("#ed-shotsCopy-en-title-eyebrow")).toBe("NEW");
    expect(await unsaved(page)).toBe("1 unsaved change");
    await page.getByRole("button", { name: "Redo" }).click();
    await expect.poll(() => page.inputValue("#ed-shotsCopy-en-title-eyebrow")).toBe("NEW LEVELS");

    await page.getByRole("button", { name: "Review and save" }).click();
    await page.waitForSelector(".ed-plan");
    const ops = [
      { kind: "config", path: "shots.scenes", value: [SCENES[1], SCENES[0], SCENES[2]] },
      { kind: "shotsCopy", lang: "en", scene: "title", field: "eyebrow", value: "NEW LEVELS" },
    ];
    const edits = (await suite.session!.calls()).filter((call) => (call.args as { method?: string }).method === "project.edit").map((call) => call.args as { params: { args: { ops: string } } });
    expect(edits).toHaveLength(1);
    expect(JSON.parse(edits[0]!.params.args.ops)).toEqual(ops);

    await page.locator(".ed-plan").getByRole("button", { name: "Save to the app folder" }).click();
    await page.locator(".ed-save .muted", { hasText: "No unsaved changes" }).waitFor();
    const writes = (await suite.session!.args_of<{ method: string; projectId: string; args: { ops: string } }>("write_with_confirm"));
    expect(writes.map((write) => [write.method, write.projectId, JSON.parse(write.args.ops)])).toEqual([["project.edit", folder, ops]]);
    expect(await page.locator(".ed-blocked").count()).toBe(0);
  });

  it("replaces a frame in the folder of the language chosen under Frames of, not the captions' language", async () => {
    const { page, folder } = await open_editor({ answers: { image_pick: { value: "/home/me/title-de.png" } } });
    await page.getByLabel("Frames of").selectOption("de");
    await expect.poll(() => page.getByRole("tab", { selected: true }).last().textContent()).toBe("en");
    const replace = page.locator(".shots-row[data-scene='title']").getByRole("button", { name: "Replace with a file" });
    expect(await replace.getAttribute("title")).toBe("store/shots/frames/de/phone/title.png");
    expect(await page.locator(".shots-row[data-scene='boss']").getByRole("button", { name: "Replace with a file" }).count()).toBe(0);
    await replace.click();
    await expect
      .poll(async () =>
        (await suite.session!.calls()).filter((call) => (call.args as { method?: string }).method === "art.replace").map((call) => [(call.args as { projectId: string }).projectId, (call.args as { params: unknown }).params]),
      )
      .toEqual([[folder, { args: { from: "/home/me/title-de.png", to: "store/shots/frames/de/phone/title.png" } }]]);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations with a pending edit", async () => {
    const { page } = await open_editor();
    await page.getByRole("button", { name: "Move title down" }).click();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const { page } = await open_editor({ theme });
    await page.fill("#ed-shotsCopy-en-title-eyebrow", "NEW LEVELS");
    await page.locator(".shots-list").scrollIntoViewIfNeeded();
    await page.screenshot({ path: `${SCREENSHOTS}/art-editor-${theme}.png`, animations: "disabled" });
  });
});
