// The welcome guide on the main page, from an empty workspace to a first store read: each step's
// commands, the reload after each, a failure under its step, the focus ring, accessibility and look.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { Studio } from "../src/host/host_records";
import { PREFS_KEY } from "../src/texts/prefs";
import { open_main_page } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { open_session } from "./support/browser";
import { cut_selects } from "./support/cut_selects";
import { build_fixture, fixture_host, type Fixture } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const TOOLS = {
  tools: [
    { id: "ffmpeg", name: "ffmpeg", found: false, usedFor: "Previews and store videos", install: { kind: "download", url: "" } },
    { id: "xcode", name: "Xcode", found: false, usedFor: "Device captures", install: { kind: "link", url: "https://developer.apple.com/xcode/" } },
    { id: "git", name: "git", found: true, version: "2.45.0", usedFor: "Fixes with undo" },
  ],
};

const suite = use_page_suite();

/** A first start: no folder, no account, no studio; the guide opens by itself. */
async function open_empty(theme?: "light" | "dark"): Promise<{ page: Page; fixture: Fixture }> {
  const fixture = build_fixture({ imported: false });
  const workspace = { ...fixture.workspace, studios: [] };
  const host = fixture_host(fixture, {
    cached: false,
    answers: {
      projects_list: { value: [] },
      accounts_list: { value: [] },
      workspace_get: { value: workspace },
      sidecar_status: { value: { ...fixture.sidecar, tool: TOOLS } },
    },
  });
  suite.session = await open_session(suite.browser, { host });
  if (theme) await suite.session.context.addInitScript(([key, value]) => localStorage.setItem(key, JSON.stringify({ theme: value })), [PREFS_KEY, theme] as const);
  await suite.session.page.setViewportSize({ width: 1200, height: 800 });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector(".wz [id='wz-title']");
  return { page: suite.session.page, fixture };
}

const calls_of = async (name: string) => ((await suite.session?.args_of(name)) ?? []);
const title = (page: Page) => page.locator("#wz-title").innerText();
const guide = (page: Page) => page.locator(".wz");
const next = (page: Page) => page.locator(".wz-foot").getByRole("button", { name: "Next" }).click();
const focused_id = (page: Page) => page.evaluate(() => document.activeElement?.id ?? "");

describe("the guide on an empty workspace", () => {
  it("walks from a new studio to a first read, reloading after each action", async () => {
    const { page, fixture } = await open_empty();
    const [folder] = fixture.projects;
    const play = fixture.accounts.find((account) => account.kind === "play");
    if (!folder || !play) throw new Error("the fixture has no folder or no Play account");
    expect(await title(page)).toBe("Step 1 of 6 · Welcome");
    expect(await focused_id(page)).toBe("wz-title");

    await next(page);
    expect(await title(page)).toBe("Step 2 of 6 · Your studio");
    expect(await focused_id(page)).toBe("wz-title");
    const studio: Studio = { id: "studio-new", name: "Example Games", color: "teal", logo: null, created: "2025-03-14T09:00:00Z" };
    await suite.session?.answer("studio_save", { value: studio });
    await suite.session?.answer("workspace_get", { value: { ...fixture.workspace, studios: [studio] } });
    await guide(page).getByLabel("Name").fill("  Example Games ");
    await guide(page).getByRole("radio", { name: "Teal" }).click();
    await guide(page).getByRole("button", { name: "Create studio" }).click();
    await expect.poll(() => calls_of("studio_save")).toEqual([{ id: null, name: "Example Games", color: "teal" }]);
    await guide(page).getByRole("radio", { name: /Example Games/ }).and(page.locator("[aria-checked='true']")).waitFor();
    expect(await guide(page).getByLabel("Name").inputValue()).toBe("");

    await next(page);
    await suite.session?.answer("project_add", { value: folder });
    await suite.session?.answer("projects_list", { value: [folder] });
    await guide(page).getByRole("button", { name: "Add app folder" }).click();
    await page.locator(".wz-folders li", { hasText: "Ready" }).waitFor();
    expect(await calls_of("project_add")).toHaveLength(1);

    await next(page);
    expect(await page.locator(".wz-into").innerText()).toContain("New keys go into Example Games.");
    await suite.session?.answer("account_add_play", { value: play });
    await suite.session?.answer("accounts_list", { value: [play] });
    await guide(page).getByLabel("Name").first().fill("Studio Play");
    await guide(page).getByRole("button", { name: "Choose the JSON key" }).click();
    await expect.poll(() => calls_of("account_add_play")).toEqual([{ label: "Studio Play", studio: "studio-new" }]);
    const choice = guide(page).getByLabel(`Google Play account for ${folder.name}`);
    await choice.selectOption({ label: play.label });
    await expect.poll(() => calls_of("project_set_accounts")).toEqual([{ id: folder.id, play: play.id, apple: folder.appleAccount }]);

    await next(page);
    // Once installed, the tool reports the program's copy: the step shows it in place of the button.
    const installed = TOOLS.tools.map((tool) => (tool.id === "ffmpeg" ? { ...tool, found: true, version: "9.0.2", source: "app" } : tool));
    await suite.session?.answer("sidecar_status", { value: { ...fixture.sidecar, tool: { tools: installed } } });
    await guide(page).getByRole("button", { name: "Download" }).click();
    await expect.poll(async () => (await calls_of("tools_install")).map((args) => (args as { tool: string }).tool)).toEqual(["ffmpeg"]);
    await page.locator(".toast", { hasText: "ffmpeg installed" }).waitFor();
    await guide(page).locator(".wz-tools li", { hasText: "ffmpeg · 9.0.2" }).waitFor();
    expect(await guide(page).getByRole("button", { name: "Download" }).count()).toBe(0);
    expect(await guide(page).getByRole("button", { name: "Get it" }).count()).toBe(1);

    await next(page);
    await guide(page).getByRole("button", { name: "Read the stores now" }).click();
    await expect.poll(async () => (await calls_of("portfolio_status")).filter((args) => (args as { live: boolean }).live)).toHaveLength(1);
    await page.locator(".wz-foot").getByRole("button", { name: "Finish" }).click();
    await expect.poll(() => page.locator(".wz").count()).toBe(0);
    const stored = await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? "{}") as { onboarded?: boolean }, PREFS_KEY);
    expect(stored.onboarded).toBe(true);
  });

  it("shows a failed command under its step, and a step change clears it", async () => {
    const { page } = await open_empty();
    await suite.session?.answer("project_add", { error: "the folder has no ferroquill configuration" });
    await page.locator(".wz-step", { hasText: "Your apps" }).click();
    await guide(page).getByRole("button", { name: "Add app folder" }).click();
    const notice = page.locator(".wz-body [role=alert]");
    await expect.poll(() => notice.innerText()).toContain("the folder has no ferroquill configuration");
    // The workspace is not read again after a failure.
    const before = (await calls_of("projects_list")).length;
    await page.waitForTimeout(200);
    expect((await calls_of("projects_list")).length).toBe(before);
    await next(page);
    expect(await notice.count()).toBe(0);
  });

  it("keeps the focus inside, the step heading included, both ways round", async () => {
    const { page } = await open_empty();
    const inside = () => page.evaluate(() => Boolean(document.activeElement?.closest(".wz")));
    for (const key of ["Tab", "Shift+Tab"]) {
      await page.locator("#wz-title").focus();
      const seen = new Set<string>();
      for (let press = 0; press < 14; press += 1) {
        await page.keyboard.press(key);
        expect(await inside()).toBe(true);
        seen.add((await focused_id(page)) || (await page.evaluate(() => document.activeElement?.textContent ?? "")));
      }
      // Fourteen presses go round the ring (six steps, Skip, Next and the heading) at least once.
      expect(seen.has("wz-title")).toBe(true);
    }
    await page.keyboard.press("Escape");
    await expect.poll(() => page.locator(".wz").count()).toBe(0);
  });
});

describe("the guide over a workspace with folders", () => {
  it("shows each folder's account pickers with their longest choice whole", async () => {
    const page = await open_main_page(suite, { viewport: { width: 1200, height: 780 } });
    await page.keyboard.press("Control+k");
    await page.keyboard.type("welcome guide");
    await page.keyboard.press("Enter");
    await page.locator(".wz-step", { hasText: "Store keys" }).click();
    const pickers = page.locator(".wz-map select");
    await pickers.first().waitFor();
    expect(await cut_selects(pickers)).toEqual([]);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations on the keys step", async () => {
    const { page } = await open_empty();
    await page.locator(".wz-step", { hasText: "Store keys" }).click();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const { page } = await open_empty(theme);
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.locator(".wz-step", { hasText: "Your studio" }).click();
    await page.screenshot({ path: `${SCREENSHOTS}/welcome-${theme}.png`, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
