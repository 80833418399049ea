// The app folders screen on the main page under the common fixture: adding a folder through the
// host's folder dialog, finding a missing folder again, the account pickers, a check run with its
// progress lines, accessibility and how it looks.
import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import type { Browser, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import type { ProjectView } from "../src/host/host_records";
import { axe_violations } from "./axe";
import { launch_chromium, open_session, type PageSession } from "./browser";
import { build_fixture, fixture_host, type Fixture } from "./fixtures";
import type { ScriptedHostConfig } from "./scripted_host";
import { serve_dist, type StaticServer } from "./static_server";

const SCREENSHOTS = fileURLToPath(new URL("../../build/screenshots", import.meta.url));

let browser: Browser;
let server: StaticServer;
let fixture: Fixture;
let session: PageSession | undefined;

beforeAll(async () => {
  [browser, server] = await Promise.all([launch_chromium(), serve_dist(), mkdir(SCREENSHOTS, { recursive: true })]);
  fixture = build_fixture();
}, 60_000);

afterEach(async () => {
  await session?.close();
  session = undefined;
});

afterAll(async () => {
  await Promise.all([browser?.close(), server?.close()]);
});

/** The folders screen with reading left to the user. */
async function open_folders(options: { theme?: string; edit?: (host: ScriptedHostConfig) => void } = {}): Promise<Page> {
  const settings = { ...fixture.workspace.settings, refresh: { ...fixture.workspace.settings.refresh, autoRead: false } };
  const host = fixture_host(fixture, { answers: { workspace_get: { value: { ...fixture.workspace, settings } } } });
  options.edit?.(host);
  session = await open_session(browser, { host });
  const prefs = JSON.stringify({ theme: options.theme ?? "light", onboarded: true });
  await session.context.addInitScript((text) => localStorage.setItem("ferroquill.prefs.v1", text), prefs);
  await session.page.setViewportSize({ width: 1200, height: 900 });
  await session.page.goto(`${server.origin}/index.html`);
  await session.page.waitForSelector(".side-app");
  await session.page.keyboard.press("Control+2");
  await session.page.waitForSelector(".fo-card");
  return session.page;
}

function folder(name: string): ProjectView {
  const found = fixture.projects.find((project) => project.name === name);
  if (!found) throw new Error(`no folder ${name} in the fixture`);
  return found;
}

const calls_of = async (name: string) => ((await session?.calls()) ?? []).filter((call) => call.name === name).map((call) => call.args);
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
    await session?.answer("project_add", { value: added });
    await session?.answer("projects_list", { value: [...fixture.projects, added] });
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
    await session?.answer("project_locate", { value: found });
    await session?.answer("projects_list", { value: fixture.projects.map((project) => (project.id === orbit.id ? found : project)) });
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
});

describe("the run panel", () => {
  it("follows a check: its own job's progress lines while it runs, then the result's state and command", async () => {
    const star = folder("Star Run");
    const page = await open_folders({
      edit: (host) => host.keyed?.["sidecar_call"]?.entries.push({ match: [star.id, "check"], outcome: { held: true } }),
    });
    await card(page, "Star Run").getByRole("button", { name: "Check" }).click();
    const panel = page.locator("section", { has: page.getByRole("heading", { name: "Config check · Star Run" }) });
    await expect.poll(() => panel.locator(".fo-run-state").textContent()).toBe("Running");
    expect(await card(page, "Tide Notes").getByRole("button", { name: "Check" }).isDisabled()).toBe(true);

    const [check] = (await calls_of("sidecar_call")).filter((args) => (args as { method: string }).method === "check") as { job: string; params: unknown }[];
    expect(check).toMatchObject({ projectId: star.id, params: null });
    const job = check?.job ?? "";
    await session?.emit("sidecar-progress", { job, params: { line: "[local] reading /home/demo/ferroquill-demo/apps/star-run/ferroquill.config.ts" } });
    await session?.emit("sidecar-progress", { job: "another-job", params: { line: "[local] not this run" } });
    await session?.emit("sidecar-progress", { job, params: { line: "[local] 2 warnings" } });
    await expect.poll(() => panel.locator(".fo-run-log").textContent()).toBe(
      "[local] reading ~/ferroquill-demo/apps/star-run/ferroquill.config.ts\n[local] 2 warnings",
    );

    await session?.settle("sidecar_call", { value: { ok: true, exitCode: 0, command: "ferroquill check" } });
    await expect.poll(() => panel.locator(".fo-run-state").textContent()).toBe("Done · ferroquill check");
    expect(await card(page, "Tide Notes").getByRole("button", { name: "Check" }).isDisabled()).toBe(false);
    await panel.getByRole("button", { name: "Close" }).click();
    expect(await panel.count()).toBe(0);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations", async () => {
    const page = await open_folders();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"])("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_folders({ theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.screenshot({ path: `${SCREENSHOTS}/folders-${theme}.png`, fullPage: true, animations: "disabled" });
    expect(session?.console_errors).toEqual([]);
  });
});
