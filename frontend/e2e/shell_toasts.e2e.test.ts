// The toast stack and the read line over the data provider, under the sample store: what a person
// sees of toasts and job progress, what Cancel sends, and both under axe-core and in screenshots.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { ToastInput } from "../src/data/toasts";
import { axe_violations } from "./support/axe";
import { CLOCK_START, open_session } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const JOB = "upload-e2e-1";
const MINUTE_MS = 60_000;

const suite = use_page_suite({ test_page: "toasts" });

/** The page reading nothing by itself, its clock paused once it drew so that no toast closes while the test looks. */
async function open_page(): Promise<Page> {
  const host = fixture_host(suite.fixture, { quiet: true });
  suite.session = await open_session(suite.browser, { host });
  // Paused from the start, the page would run no effect, and the provider would never start.
  await suite.session.context.clock.install({ time: CLOCK_START });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForFunction(() => globalThis.__FQ_TOASTS__ !== undefined);
  await suite.session.page.clock.pauseAt(new Date(CLOCK_START.getTime() + MINUTE_MS));
  return suite.session.page;
}

async function show(page: Page, ...records: ToastInput[]): Promise<void> {
  for (const record of records) await page.evaluate((toast) => void globalThis.__FQ_TOASTS__?.toast(toast), record);
}

const titles = (page: Page) => page.locator(".toast .toast-title").allTextContents();

async function job_with_progress(page: Page): Promise<void> {
  await show(page, { id: JOB, kind: "job", title: "Uploading screenshots", job: JOB, progress: null });
  for (const line of ["12:00:01 [apple] image 3/12 uploaded", "12:00:02 [apple] image 4/12 uploaded"]) {
    await suite.session?.emit("sidecar-progress", { params: { requestId: 1, line }, job: JOB });
  }
}

describe("the toast stack", () => {
  it("keeps the last four toasts in a polite live region, newest last, a failure announced as an alert", async () => {
    const page = await open_page();
    await show(
      page,
      { kind: "info", title: "First" },
      { kind: "ok", title: "Second" },
      { kind: "info", title: "Third" },
      { kind: "bad", title: "Fourth", detail: "Reading the stores failed" },
    );
    expect(await titles(page)).toEqual(["First", "Second", "Third", "Fourth"]);
    await show(page, { kind: "ok", title: "Fifth" });
    expect(await titles(page)).toEqual(["Second", "Third", "Fourth", "Fifth"]);
    expect(await page.locator(".toasts").getAttribute("aria-live")).toBe("polite");
    expect(await page.getByRole("alert").locator(".toast-title").allTextContents()).toEqual(["Fourth"]);
    await page.locator(".toast", { hasText: "Third" }).getByRole("button", { name: "Close" }).click();
    expect(await titles(page)).toEqual(["Second", "Fourth", "Fifth"]);
  });

  it("shows a job's bar without counts at first, then its progress, detail and log from the job's lines", async () => {
    const page = await open_page();
    await show(page, { id: JOB, kind: "job", title: "Uploading screenshots", job: JOB, progress: null });
    const bar = page.locator(".toast").getByRole("progressbar", { name: "Uploading screenshots" });
    expect(await bar.getAttribute("aria-valuenow")).toBeNull();
    await job_with_progress(page);
    const toast = page.locator(".toast", { hasText: "Uploading screenshots" });
    await expect.poll(() => toast.locator(".toast-count").textContent()).toBe("4 / 12 · 33%");
    expect(await bar.getAttribute("aria-valuenow")).toBe("33");
    expect(await toast.locator(".toast-detail").textContent()).toBe(" image 4/12 uploaded");
    await toast.getByText("Log (2 lines)").click();
    expect((await toast.locator(".toast-log pre").textContent())?.split("\n")).toEqual([
      "12:00:01 [apple] image 3/12 uploaded",
      "12:00:02 [apple] image 4/12 uploaded",
    ]);
  });

  it("cancels the job through the host and closes no toast by itself", async () => {
    const page = await open_page();
    await job_with_progress(page);
    await page.locator(".toast").getByRole("button", { name: "Cancel" }).click();
    await expect.poll(async () => (await suite.session!.args_of("job_cancel"))).toEqual([
      { job: JOB },
    ]);
    expect(await titles(page)).toEqual(["Uploading screenshots"]);
  });
});

describe("the read line", () => {
  it("says that automatic reading is off", async () => {
    const page = await open_page();
    await expect.poll(() => page.locator(".reader-line").textContent()).toBe("Auto-read is off");
  });
});

describe("toasts and the read line on screen", () => {
  it("have no accessibility violations that axe-core finds, and look right in both themes", async () => {
    const page = await open_page();
    await show(page, { kind: "ok", title: "Stores read", detail: "6 apps up to date" }, { kind: "bad", title: "Not saved", detail: "The disk is full" });
    await job_with_progress(page);
    await page.locator(".toast-log summary").click();
    for (const theme of ["light", "dark"]) {
      await page.evaluate((value) => document.documentElement.setAttribute("data-theme", value), theme);
      await page.screenshot({ path: `${SCREENSHOTS}/toasts-${theme}.png`, animations: "disabled" });
    }
    // axe-core waits on timers; the toasts shown last longer than its run.
    await page.clock.resume();
    expect(await axe_violations(page)).toEqual([]);
  });
});
