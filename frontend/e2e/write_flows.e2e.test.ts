// The write flows of the app screen over the data provider and the sample store: an owner's write
// from its plan through a Cancel in the native dialog to its end, a plan with blockers, a console
// plan with its check, and the panels under axe-core and in screenshots.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { axe_violations } from "./support/axe";
import { open_session } from "./support/browser";
import { fixture_host, type FixtureApp } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { JsonObject } from "./support/sample_store";
import type { Outcome } from "./support/scripted_host";
import { confirm_answers, recorded_write, type RecordedWrite } from "./support/tool_writes";

const TESTERS = { method: "owner.testflight_testers", args: { groups: "Friends" } };
const PRICES = { method: "owner.prices_play_subscriptions", args: {} };
const FILL = { method: "console.fill", args: { form: "apple-age-rating" } };

const suite = use_page_suite({ test_page: "writes" });

function folder_app(slug: string): FixtureApp & { portfolio: { kind: "folder"; name: string } } {
  const found = suite.fixture.apps.find((entry) => entry.app.slug === slug && entry.portfolio.kind === "folder");
  if (!found || found.portfolio.kind !== "folder") throw new Error(`no app folder for ${slug}`);
  return found as FixtureApp & { portfolio: { kind: "folder"; name: string } };
}

function write_of(slug: string, write: { method: string; args: JsonObject }): RecordedWrite {
  const declared = suite.fixture.store.methods.find((entry) => entry.method === write.method);
  if (!declared) throw new Error(`the tool does not announce ${write.method}`);
  const { app, portfolio } = folder_app(slug);
  return recorded_write(suite.fixture.now, declared, app, portfolio.name, write.args);
}

const value = (answer: unknown): Outcome => ({ value: answer });

/** The page over the sample store, reading nothing by itself, with the writes' dry runs answered. */
async function open_page(write_answer: unknown = null): Promise<Page> {
  const host = fixture_host(suite.fixture, { quiet: true, answers: { write_with_confirm: value(write_answer) } });
  const star = folder_app("star-run").target;
  const tide = folder_app("tide-notes").target;
  host.keyed!["sidecar_call"]!.entries.push(
    { match: [star, TESTERS.method], outcome: value(write_of("star-run", TESTERS).dryRun) },
    { match: [tide, PRICES.method], outcome: value(write_of("tide-notes", PRICES).dryRun) },
    { match: [star, FILL.method], outcome: value(write_of("star-run", FILL).dryRun) },
  );
  suite.session = await open_session(suite.browser, { host });
  // A step that waits in vain fails on its own line, before the test times out.
  await suite.session.page.goto(`${suite.server.origin}/index.html?star=${encodeURIComponent(star)}&tide=${encodeURIComponent(tide)}`);
  await suite.session.page.getByRole("button", { name: "Add testers" }).waitFor();
  return suite.session.page;
}

const host_calls = async (name: string) => (await suite.session!.calls()).filter((call) => call.name === name).map((call) => call.args);
const panel = (page: Page): Locator => page.getByRole("dialog");
/** The page's subscriptions to the tool's progress lines, and their ends, in order. */
async function progress_subscriptions(): Promise<string[]> {
  return (await suite.session!.calls())
    .filter((call) => call.name.startsWith("plugin:event|") && (call.args as { event: string }).event === "sidecar-progress")
    .map((call) => call.name);
}

const notice_texts = (page: Page) => panel(page).locator(".notice-text").allTextContents();

describe("an owner's write", () => {
  it("shows the plan, goes back to it after Cancel in the native dialog, then ends done with its toast and follow-up", async () => {
    const testers = write_of("star-run", TESTERS);
    const answers = confirm_answers(testers);
    const page = await open_page(answers.dialog);
    const star = folder_app("star-run");

    await page.getByRole("button", { name: "Add testers" }).click();
    await panel(page).waitFor();
    expect(await panel(page).getByRole("heading", { level: 2 }).textContent()).toBe("Add testers");
    expect(await panel(page).locator(".wf-command").textContent()).toBe(testers.dryRun["command"]);
    expect(await notice_texts(page)).toEqual(["Invites the new testers of the testers list."]);
    expect(await panel(page).locator("pre").first().textContent()).toBe(
      `Add testers for ${star.portfolio.name}\nInvites the new testers of the testers list.`,
    );
    expect(await panel(page).locator(".wf-foot").textContent()).toBe(
      "Next: a system dialog shows this plan again. Nothing is sent before you press its button.",
    );
    const plan_call = (await host_calls("sidecar_call")).find((call) => (call as { method: string }).method === TESTERS.method);
    expect(plan_call).toMatchObject({ method: TESTERS.method, projectId: star.target, params: { args: TESTERS.args } });
    expect((plan_call as { job: string }).job).toMatch(/^owner\.testflight_testers-plan-/);

    const subscribed_before = (await progress_subscriptions()).length;
    const go = panel(page).getByRole("button", { name: "Continue: Add testers" });
    await go.click();
    await expect.poll(() => notice_texts(page)).toContain("You chose Cancel in the dialog: nothing was sent.");
    expect(await page.locator("#afters").textContent()).toBe("0");

    await suite.session!.answer("write_with_confirm", value(answers.done));
    await go.click();
    await expect.poll(() => notice_texts(page)).toContain(`Testers invited: Add testers: done for ${star.portfolio.name}`);
    expect(await page.locator(".toast .toast-title").allTextContents()).toEqual(["Testers invited"]);
    expect(await page.locator("#afters").textContent()).toBe("1");

    const writes = (await host_calls("write_with_confirm")) as { method: string; projectId: string; args: unknown; job: string }[];
    expect(writes.map(({ method, projectId, args }) => ({ method, projectId, args }))).toEqual([
      { method: TESTERS.method, projectId: star.target, args: TESTERS.args },
      { method: TESTERS.method, projectId: star.target, args: TESTERS.args },
    ]);
    expect(writes.every(({ job }) => /^owner\.testflight_testers-[a-z0-9]+-\d+$/.test(job))).toBe(true);
    // Each write followed its progress lines while it ran, and only then.
    expect((await progress_subscriptions()).slice(subscribed_before)).toEqual(Array(2).fill(["plugin:event|listen", "plugin:event|unlisten"]).flat());

    const close = panel(page).getByRole("button", { name: "Close", exact: true }).last();
    expect(await close.evaluate((element) => element === document.activeElement)).toBe(true);
    await close.click();
    await expect.poll(() => panel(page).count()).toBe(0);
  });

  it("lists each step once, and says its outcome is unknown and reads again when the tool dies inside the write", async () => {
    const page = await open_page();
    await suite.session!.answer("write_with_confirm", { held: true });
    await page.getByRole("button", { name: "Add testers" }).click();
    const testflight_reads = async () => (await host_calls("sidecar_call")).filter((call) => (call as { method: string }).method === "apple.testflight_status").length;
    await expect.poll(() => page.locator("#testflight-read").textContent()).toBe("read");
    const reads_before = await testflight_reads();
    await panel(page).getByRole("button", { name: "Continue: Add testers" }).click();
    await expect.poll(async () => (await host_calls("write_with_confirm")).length).toBe(1);
    const { job } = (await host_calls("write_with_confirm"))[0] as { job: string };
    // The host runs its own dry run under the write's job, then the write: the same step twice.
    for (const [requestId, line] of [
      [7, "10:00:00 [testflight] invite 2 testers to Friends"],
      [8, "10:00:01 [testflight] invite 2 testers to Friends"],
      [8, "10:00:02 [testflight] 2 invited"],
    ] as const) {
      await suite.session!.emit("sidecar-progress", { params: { requestId, line }, job });
    }
    await expect.poll(() => panel(page).locator(".wf-lines").last().textContent()).toBe("[testflight] invite 2 testers to Friends\n[testflight] 2 invited");
    await suite.session!.settle("write_with_confirm", { error: { code: -1, message: "the ferroquill sidecar stopped" } });
    await expect.poll(() => panel(page).getByRole("alert").allTextContents()).toEqual([
      "Outcome unknown: the ferroquill sidecar stopped. The change may already be made: the state is read again.",
    ]);
    await expect.poll(testflight_reads).toBe(reads_before + 1);
    expect(await page.locator("#afters").textContent()).toBe("0");
    expect(await axe_violations(page)).toEqual([]);
  });

  it("keeps Continue disabled while the plan names blockers, and sends nothing", async () => {
    const page = await open_page();
    await page.getByRole("button", { name: "Apply subscription prices" }).click();
    const blocker = (write_of("tide-notes", PRICES).dryRun["data"] as { blockers: string[] }).blockers[0]!;
    await expect.poll(() => panel(page).getByRole("alert").allTextContents()).toEqual([blocker]);
    expect(await panel(page).locator(".wf-foot").textContent()).toBe("Fix what the plan names first, then read the state again.");
    expect(await panel(page).getByRole("button", { name: "Continue: Apply subscription prices" }).isDisabled()).toBe(true);
    await page.keyboard.press("Escape");
    await expect.poll(() => panel(page).count()).toBe(0);
    expect(await host_calls("write_with_confirm")).toEqual([]);
  });
});

describe("a console plan", () => {
  it("shows the steps and answers with their status, and checks pasted page text", async () => {
    const page = await open_page();
    const star = folder_app("star-run");
    const plan = star.app.reads["console.plan"]!.values!["play-content-rating"]!.data as { title: string; answers: { text: string }[] };
    const check = star.app.reads["console.verify"]!.data as { matched: number; mismatches: number; rows: unknown[] };

    await page.getByRole("button", { name: "Plan", exact: true }).click();
    await panel(page).waitFor();
    expect(await panel(page).getByRole("heading", { level: 2 }).textContent()).toBe(plan.title);
    expect(await panel(page).getByRole("heading", { name: "4 steps" }).count()).toBe(1);
    expect(await panel(page).locator(".wf-count").textContent()).toBe(`${plan.answers.length} answers from your config2 for you`);
    const statuses = panel(page).locator(".wf-table").first().locator("td:last-child");
    expect(await statuses.allTextContents()).toEqual(["From the config", "You check", "You answer"]);
    expect(await panel(page).getByText("The final button (Save) is yours. Never pressed by anyone else:").count()).toBe(1);

    const check_button = panel(page).getByRole("button", { name: "Check", exact: true });
    expect(await check_button.isDisabled()).toBe(true);
    const pasted = panel(page).getByRole("textbox", { name: "Page text of the finished form" });
    await pasted.fill("   ");
    await expect.poll(() => check_button.isDisabled()).toBe(true);
    await pasted.fill("  Contact email support@demostudio.example\n");
    await check_button.click();
    await expect.poll(() => notice_texts(page)).toContain(`${check.matched} match, ${check.mismatches} differ`);
    const verify = (await host_calls("sidecar_call")).find((call) => (call as { method: string }).method === "console.verify");
    expect(verify).toMatchObject({
      projectId: star.target,
      params: { args: { form: "play-content-rating", text: "Contact email support@demostudio.example" } },
    });
    expect(await panel(page).locator(".wf-table").last().locator("td:last-child").allTextContents()).toEqual(["Match", "Match", "Differs"]);
  });

  it("checks the forms of the App Store Connect API without pasted text", async () => {
    const page = await open_page();
    await page.getByRole("button", { name: "Age rating plan" }).click();
    await panel(page).getByText("ferroquill reads the result from the App Store Connect API (read-only).").waitFor();
    expect(await panel(page).getByRole("textbox").count()).toBe(0);
    expect(await panel(page).getByRole("button", { name: "Check", exact: true }).isDisabled()).toBe(false);
  });
});

describe("link buttons", () => {
  it("are drawn for secure addresses only", async () => {
    const page = await open_page();
    expect(await page.getByRole("button", { name: "Open", exact: true }).evaluateAll((buttons) => buttons.map((button) => button.getAttribute("title")))).toEqual([
      "https://play.google.com/console",
    ]);
  });
});

describe("the write panels on screen", () => {
  async function shoot(page: Page, name: string): Promise<void> {
    for (const theme of ["light", "dark"]) {
      await page.evaluate((value) => document.documentElement.setAttribute("data-theme", value), theme);
      await page.screenshot({ path: `${SCREENSHOTS}/writes-${name}-${theme}.png`, animations: "disabled" });
    }
  }

  it("have no accessibility violations that axe-core finds, and look right in both themes", async () => {
    const page = await open_page();
    await page.getByRole("button", { name: "Apply subscription prices" }).click();
    await panel(page).waitFor();
    await shoot(page, "owner-blocked");
    await page.keyboard.press("Escape");

    await page.getByRole("button", { name: "Fill in console" }).click();
    await panel(page).getByText("1 for you").waitFor();
    await shoot(page, "filler");
    await page.keyboard.press("Escape");

    await page.getByRole("button", { name: "Plan", exact: true }).click();
    const pasted = panel(page).getByRole("textbox", { name: "Page text of the finished form" });
    await pasted.fill("Contact email support@demostudio.example");
    await panel(page).getByRole("button", { name: "Check", exact: true }).click();
    await panel(page).getByText("Differs").waitFor();
    await shoot(page, "console-plan");
    expect(await axe_violations(page)).toEqual([]);
  });
});
