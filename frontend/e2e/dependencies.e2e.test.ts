// The dependencies screen over the stand-in tool's sample machine: the rows it reports, downloads
// with their progress, a cancel, a removal, reading again, and the screen under axe-core.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { axe_violations } from "./support/axe";
import { open_session, type PageSession } from "./support/browser";
import { FIXTURE_HOME } from "./support/demo_workspace";
import { fixture_host } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";
import { tools_info_answer } from "./support/tool_downloads";

const suite = use_page_suite({ test_page: "dependencies" });

/** The screen on a quiet page (no automatic store reads), the host answering as the fixture says. */
async function open_screen(answers: Record<string, Outcome> = {}): Promise<{ page: Page; host: PageSession }> {
  const host = fixture_host(suite.fixture, { quiet: true, answers });
  suite.session = await open_session(suite.browser, { host });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector(".deps-row");
  return { page: suite.session.page, host: suite.session };
}

const row = (page: Page, id: string): Locator => page.locator(`.deps-row[data-tool="${id}"]`);
const toasts = async (page: Page) => (await page.locator("#toasts li").allInnerTexts()).map((text) => text.trim());

async function calls_of(host: PageSession, name: string): Promise<Record<string, unknown>[]> {
  return (await host.calls()).filter((call) => call.name === name).map((call) => call.args as Record<string, unknown>);
}

const tool_reads = async (host: PageSession) =>
  (await calls_of(host, "sidecar_call")).filter((args) => args["method"] === "system.tools").length;

/** The job name the page gave the one install it started. */
async function install_job(host: PageSession, tool: string): Promise<string> {
  await expect.poll(() => calls_of(host, "tools_install")).toHaveLength(1);
  const [args] = await calls_of(host, "tools_install");
  expect(args).toEqual({ tool, job: expect.stringMatching(new RegExp(`^dl-${tool}-`)) });
  return String(args?.["job"]);
}

describe("the tools of this computer", () => {
  it("lists what the tool reports, with each row's state, use, path and action", async () => {
    const { page, host } = await open_screen();
    await expect.poll(() => row(page, "ffmpeg").locator(".btn").innerText()).toBe("Download · 84 MB");
    const rows = await page.locator(".deps-row").evaluateAll((items) =>
      items.map((item) => [
        item.getAttribute("data-tool"),
        item.querySelector(".ds-pill")?.textContent,
        item.querySelector(".deps-row-path")?.textContent ?? "",
        item.querySelector(".deps-row-actions")?.textContent ?? "",
      ]),
    );
    expect(rows).toEqual([
      ["ffmpeg", "Too old (needs 5.1)", "/usr/bin/ffmpeg", "Download · 84 MB"],
      ["ffprobe", "Too old (needs 5.1)", "/usr/bin/ffprobe", ""],
      ["chrome", "Missing", "", "Download"],
      ["git", "Installed", "/usr/bin/git", ""],
      ["adb", "Installed", "~/Android/Sdk/platform-tools/adb", ""],
      ["xcode", "Missing", "", "Get it"],
      ["simctl", "Missing", "", "Get it"],
    ]);
    expect(await row(page, "ffmpeg").locator(".chip").allInnerTexts()).toEqual(["4.4.2", "needs 5.1"]);
    expect(await page.locator(".kpi-value").allInnerTexts()).toEqual(["4 / 7", "5", "0"]);
    expect(await page.locator(".ds-sec-sub").first().innerText()).toBe("4 of 7 found");
    expect(await page.locator("#android-sdk dd").allInnerTexts()).toEqual(["~/Android/Sdk", "ANDROID_HOME"]);
    expect(await page.locator(".deps-cards .card-title").allInnerTexts()).toEqual(["ffmpeg 9.0.2", "Chrome for Testing"]);
    expect(await calls_of(host, "sidecar_call")).toContainEqual({ method: "system.tools", projectId: null, params: null, job: null });
    expect(await calls_of(host, "tools_info")).toHaveLength(1);

    await row(page, "xcode").getByRole("button", { name: "Get it" }).click();
    await expect.poll(() => calls_of(host, "open_external")).toEqual([{ url: "https://developer.apple.com/xcode/" }]);
  });

  it("shows the tool's start-up report until its read answers, with Check again held while it runs", async () => {
    const { page, host } = await open_screen({ tools_info: { held: true } });
    const check_again = page.getByRole("button", { name: "Check again" });
    expect(await row(page, "git").locator(".ds-pill").innerText()).toBe("Installed");
    expect(await check_again.isDisabled()).toBe(true);
    expect(await page.locator(".deps-cards").count()).toBe(0);

    await host.settle("tools_info", { value: tools_info_answer() });
    await expect.poll(() => check_again.isEnabled()).toBe(true);
    expect(await page.locator(".deps-cards .card").count()).toBe(2);
    await check_again.click();
    await expect.poll(() => calls_of(host, "tools_info")).toHaveLength(2);
    expect(await tool_reads(host)).toBe(2);
  });

  it("shows a failed read in a notice and keeps the tool's start-up report", async () => {
    const { page } = await open_screen({ tools_info: { error: { code: -1, message: "tools folder unreadable" } } });
    await expect.poll(() => page.getByRole("alert").innerText()).toBe("tools folder unreadable");
    expect(await page.locator(".deps-row").count()).toBe(7);
  });

  it("shows a link the system cannot open in the notice", async () => {
    const { page } = await open_screen({ open_external: { error: { code: -1, message: "no browser to open the address" } } });
    await page.locator(".deps-cards").getByRole("button", { name: "License and source" }).first().click();
    await expect.poll(() => page.getByRole("alert").allInnerTexts()).toEqual(["no browser to open the address"]);
  });

  it.each<[string, Record<string, unknown> | undefined, string | null]>([
    ["hides the Android SDK when the report says nothing of it", undefined, null],
    [
      "offers Android Studio when the SDK was not found, with the places looked at",
      { path: "", source: "", checked: ["$ANDROID_HOME", `${FIXTURE_HOME}/Android/Sdk`] },
      "Missing Get it Not found. play build needs it (install Android Studio, or set ANDROID_HOME). Checked: $ANDROID_HOME ~/Android/Sdk",
    ],
  ])("%s", async (_case, sdk, shown) => {
    const report: Record<string, unknown> = { ...(suite.fixture.sidecar.tool as Record<string, unknown>), androidSdk: sdk };
    if (sdk === undefined) delete report["androidSdk"];
    const { page, host } = await open_screen({ sidecar_status: { value: { ...suite.fixture.sidecar, tool: report } }, sidecar_call: { value: report } });
    await expect.poll(() => page.locator(".deps-cards .card").count()).toBe(2);
    const section = page.locator("#android-sdk");
    if (shown === null) {
      expect(await section.count()).toBe(0);
      return;
    }
    expect((await section.locator(".ds-sec-body").innerText()).replace(/\s+/g, " ").trim()).toBe(shown);
    await section.getByRole("button", { name: "Get it" }).click();
    await expect.poll(() => calls_of(host, "open_external")).toEqual([{ url: "https://developer.android.com/studio" }]);
  });
});

describe("downloads", () => {
  it("installs FFmpeg: the job's toast, its stages and sizes on both rows, then the answer and a new read", async () => {
    const { page, host } = await open_screen({ tools_install: { held: true } });
    await row(page, "ffmpeg").getByRole("button", { name: "Download · 84 MB" }).click();
    const job = await install_job(host, "ffmpeg");
    await expect.poll(() => toasts(page)).toEqual(["Downloading ffmpeg Finding the download"]);
    const bar = row(page, "ffmpeg").getByRole("progressbar");
    expect(await row(page, "ffprobe").getByRole("progressbar").getAttribute("aria-label")).toBe("Finding the download");

    await host.emit("tool-download", { job, tool: "ffmpeg", stage: "download", received: 21_053_440, total: 84_213_760, message: null });
    await expect.poll(() => bar.getAttribute("aria-valuenow")).toBe("25");
    expect(await row(page, "ffmpeg").locator(".deps-progress-text").innerText()).toBe("Downloading\n21 MB / 84 MB");
    await expect.poll(() => toasts(page)).toEqual(["Downloading ffmpeg Downloading"]);

    // A stage without a size: the bar can only say that something happens.
    await host.emit("tool-download", { job, tool: "ffmpeg", stage: "unpack", received: 0, total: null, message: null });
    await expect.poll(() => bar.getAttribute("aria-label")).toBe("Unpacking");
    expect(await bar.getAttribute("aria-valuenow")).toBeNull();
    expect(await row(page, "ffmpeg").locator(".deps-sizes").count()).toBe(0);
    // Another job's events are not this row's.
    await host.emit("tool-download", { job: "dl-chrome-x", tool: "chrome", stage: "verify", received: 1, total: 2, message: null });

    const reads_before = await tool_reads(host);
    await host.answer("tools_info", { value: tools_info_answer({ installed: ["ffmpeg"] }) });
    await host.settle("tools_install", { value: "ffmpeg version 9.0.2-static" });
    await expect.poll(() => toasts(page)).toEqual(["ffmpeg installed ffmpeg version 9.0.2-static"]);
    await expect.poll(() => row(page, "ffmpeg").locator(".deps-row-actions").innerText()).toBe("Remove");
    expect(await row(page, "ffprobe").getByRole("progressbar").count()).toBe(0);
    expect(await tool_reads(host)).toBe(reads_before + 1);
  });

  it("cancels a running download through its Cancel button and says so, not that it failed", async () => {
    const { page, host } = await open_screen({ tools_install: { held: true } });
    await row(page, "chrome").getByRole("button", { name: "Download" }).click();
    const job = await install_job(host, "chrome");
    await row(page, "chrome").getByRole("button", { name: "Cancel" }).click();
    await expect.poll(() => calls_of(host, "job_cancel")).toEqual([{ job }]);

    await host.settle("tools_install", { error: { code: -1, message: "cancelled" } });
    await expect.poll(() => toasts(page)).toEqual(["Cancelled The partial download was deleted."]);
    expect(await row(page, "chrome").getByRole("button", { name: "Download" }).isVisible()).toBe(true);
  });

  it("reports a failed download with the host's text", async () => {
    const { page, host } = await open_screen({ tools_install: { error: { code: -1, message: "checksum mismatch for /ffmpeg.zip (deleted)" } } });
    await row(page, "ffmpeg").getByRole("button", { name: "Download · 84 MB" }).click();
    await expect.poll(() => page.locator("#toasts li[data-kind='bad']").allInnerTexts()).toEqual([
      "Download failed checksum mismatch for /ffmpeg.zip (deleted)",
    ]);
    await install_job(host, "ffmpeg");
  });
});

describe("removal", () => {
  it.each<[string, Outcome, string[], string[]]>([
    ["removes the program's copy and reads again", { value: null }, ["Removed from the app data folder"], []],
    ["shows a failed removal in the screen's notice", { error: { code: -1, message: "Permission denied (os error 13)" } }, [], ["Permission denied (os error 13)"]],
  ])("%s", async (_case, outcome, toast_texts, notices) => {
    const { page, host } = await open_screen({ tools_info: { value: tools_info_answer({ installed: ["chrome"] }) }, tools_uninstall: outcome });
    await row(page, "chrome").getByRole("button", { name: "Remove" }).click();
    await expect.poll(() => calls_of(host, "tools_uninstall")).toEqual([{ tool: "chrome" }]);
    await expect.poll(() => tool_reads(host)).toBe(2);
    expect(await toasts(page)).toEqual(toast_texts);
    expect(await page.getByRole("alert").allInnerTexts()).toEqual(notices);
  });
});

describe("the terminal commands", () => {
  it("copies a command and says so", async () => {
    const { page } = await open_screen();
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin: suite.server.origin });
    await page.getByRole("button", { name: 'Copy "brew install ffmpeg"' }).click();
    await expect.poll(() => toasts(page)).toEqual(["Copied"]);
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("brew install ffmpeg");
  });
});

describe("the screen as a whole", () => {
  it("has no axe-core violations, and is photographed in both themes", async () => {
    const { page } = await open_screen();
    await page.setViewportSize({ width: 1280, height: 900 });
    await expect.poll(() => page.locator(".deps-cards .card").count()).toBe(2);
    expect(await axe_violations(page)).toEqual([]);
    // The page itself does not scroll: the whole screen goes into the picture through the viewport.
    await page.setViewportSize({ width: 1280, height: await page.locator("main").evaluate((main) => main.scrollHeight) });
    for (const theme of ["light", "dark"]) {
      await page.evaluate((value) => document.documentElement.setAttribute("data-theme", value), theme);
      await page.screenshot({ path: `${SCREENSHOTS}/dependencies-${theme}.png`, animations: "disabled" });
    }
  });
});
