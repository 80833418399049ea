// The app folders screen on the main page under the common fixture: adding a folder through the
// host's folder dialog, finding a missing folder again, the account pickers, a check run with its
// progress lines, accessibility and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { ProjectView } from "../src/host/host_records";
import { open_main_page, type KeyedEntry } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { cut_selects } from "./support/cut_selects";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

/** The folders screen with reading left to the user. */
async function open_folders(options: { theme?: "light" | "dark"; calls?: KeyedEntry[]; width?: number } = {}): Promise<Page> {
  const page = await open_main_page(suite, {
    theme: options.theme ?? "light",
    clock: "running",
    viewport: { width: options.width ?? 1200, height: 900 },
    ...(options.calls ? { calls: options.calls } : {}),
  });
  await page.keyboard.press("Control+2");
  await page.waitForSelector(".fo-card");
  return page;
}

function folder(name: string): ProjectView {
  const found = suite.fixture.projects.find((project) => project.name === name);
  if (!found) throw new Error(`no folder ${name} in the fixture`);
  return found;
}

const calls_of = async (name: string) => ((await suite.session?.args_of(name)) ?? []);
const card = (page: Page, name: string) => page.locator(".fo-card", { has: page.locator(".fo-card-name", { hasText: name }) });
const toast_titles = (page: Page) => page.locator(".toast .toast-title").allTextContents();
const card_names = (page: Page) => page.locator(".fo-card .fo-card-name").allTextContents();

describe("adding a folder", () => {
  it("shows nothing when the dialog was cancelled, and the new folder with a toast when one was picked", async () => {
    const page = await open_folders();
    await page.locator(".ds-ph-actions").getByRole("button", { name: "Add app folder" }).click();
    await expect.poll(() => calls_of("project_add")).toHaveLength(1);
    await page.waitForTimeout(100);
    expect(await toast_titles(page)).toEqual([]);
    expect(await page.locator(".fo-screen .notice.bad").count()).toBe(0);

    const added: ProjectView = { ...folder("Star Run"), id: "f00d", name: "Comet Quest", path: "/home/demo/ferroquill-demo/apps/comet-quest" };
    await suite.session?.answer("project_add", { value: added });
    await suite.session?.answer("projects_list", { value: [...suite.fixture.projects, added] });
    await page.locator(".ds-ph-actions").getByRole("button", { name: "Add app folder" }).click();
    await expect.poll(() => toast_titles(page)).toEqual(["Comet Quest added"]);
    expect(await card_names(page)).toContain("Comet Quest");
    expect(await card(page, "Comet Quest").locator(".fo-card-path").textContent()).toBe("~/ferroquill-demo/apps/comet-quest");
  });
});

describe("a missing folder", () => {
  it("offers only Locate…, and once located shows the folder in its new place", async () => {
    const page = await open_folders();
    const orbit = folder("Orbit Golf");
    const missing = card(page, "Orbit Golf");
    expect(await missing.locator(".chip").textContent()).toBe("Folder not found");
    const labels = await missing.locator(".fo-card-actions button").evaluateAll((buttons) => buttons.map((button) => button.textContent || button.getAttribute("aria-label")));
    expect(labels).toEqual(["Locate…", "Remove Orbit Golf from the list (the folder stays)"]);

    const found: ProjectView = { ...orbit, missing: false, path: "/home/demo/games/orbit-golf" };
    await suite.session?.answer("project_locate", { value: found });
    await suite.session?.answer("projects_list", { value: suite.fixture.projects.map((project) => (project.id === orbit.id ? found : project)) });
    await missing.getByRole("button", { name: "Locate…" }).click();
    await expect.poll(() => toast_titles(page)).toEqual(["Orbit Golf found"]);
    expect(await calls_of("project_locate")).toEqual([{ id: orbit.id }]);
    await expect.poll(() => missing.locator(".fo-card-path").textContent()).toBe("~/games/orbit-golf");
    expect(await missing.locator(".chip").textContent()).not.toBe("Folder not found");
    expect(await missing.getByRole("button", { name: "Check" }).count()).toBe(1);
  });
});

describe("account pickers", () => {
  it("send the changed side and keep the other one", async () => {
    const page = await open_folders();
    const star = folder("Star Run");
    expect(star.appleAccount).not.toBeNull();
    await card(page, "Star Run").getByRole("combobox", { name: "Google Play account for Star Run" }).selectOption({ label: "No Google Play account" });
    await expect.poll(() => calls_of("project_set_accounts")).toEqual([{ id: star.id, play: null, apple: star.appleAccount }]);
  });

  it.each([1200, 1600])("show their longest choice whole in a %i px window", async (width) => {
    const page = await open_folders({ width });
    const pickers = page.locator(".fo-card select");
    expect(await pickers.count()).toBeGreaterThan(0);
    expect(await cut_selects(pickers)).toEqual([]);
  });
});

describe("the run panel", () => {
  it("follows a check: its own job's progress lines while it runs, then the result's state and command", async () => {
    const star = folder("Star Run");
    const page = await open_folders({
      calls: [{ match: [star.id, "check"], outcome: { held: true } }],
    });
    await card(page, "Star Run").getByRole("button", { name: "Check" }).click();
    const panel = page.locator("section", { has: page.getByRole("heading", { name: "Config check · Star Run" }) });
    await expect.poll(() => panel.locator(".fo-run-state").textContent()).toBe("Running");
    expect(await card(page, "Tide Notes").getByRole("button", { name: "Check" }).isDisabled()).toBe(true);

    const [check] = (await calls_of("sidecar_call")).filter((args) => (args as { method: string }).method === "check") as { job: string; params: unknown }[];
    expect(check).toMatchObject({ projectId: star.id, params: null });
    const job = check?.job ?? "";
    await suite.session?.emit("sidecar-progress", { job, params: { line: "[local] reading /home/demo/ferroquill-demo/apps/star-run/ferroquill.config.ts" } });
    await suite.session?.emit("sidecar-progress", { job: "another-job", params: { line: "[local] not this run" } });
    await suite.session?.emit("sidecar-progress", { job, params: { line: "[local] 2 warnings" } });
    await expect.poll(() => panel.locator(".fo-run-log").textContent()).toBe(
      "[local] reading ~/ferroquill-demo/apps/star-run/ferroquill.config.ts\n[local] 2 warnings",
    );

    await suite.session?.settle("sidecar_call", { value: { ok: true, exitCode: 0, command: "ferroquill check" } });
    await expect.poll(() => panel.locator(".fo-run-state").textContent()).toBe("Done · ferroquill check");
    expect(await card(page, "Tide Notes").getByRole("button", { name: "Check" }).isDisabled()).toBe(false);
    await panel.getByRole("button", { name: "Close" }).click();
    await expect.poll(() => panel.count()).toBe(0);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations", async () => {
    const page = await open_folders();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_folders({ theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.screenshot({ path: `${SCREENSHOTS}/folders-${theme}.png`, fullPage: true, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
