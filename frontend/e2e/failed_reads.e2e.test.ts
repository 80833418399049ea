// A read that failed is said in the side bar's read line, never covered by "Everything read", and on
// its app's screen, until the same read succeeds: also one the host stopped at its overall read
// limit, and whatever other reads start and end meanwhile.
import type { Page } from "playwright-core";
import { expect, it } from "vitest";
import { app_id, open_main_page, open_side_app } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";
import type { Outcome, ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite();

const REFUSED = { code: -32000, message: "403 PERMISSION_DENIED" };

/** The fixture's host with automatic reading on, where `fails` picks the tool reads that fail. */
function failing_host(fails: (target: unknown, method: unknown) => boolean, error: unknown) {
  return (host: ScriptedHostConfig) => {
    host.answers!["workspace_get"] = { value: suite.fixture.workspace };
    for (const entry of host.keyed!["sidecar_call"]!.entries) {
      if (fails(entry.match[0], entry.match[1])) entry.outcome = { error };
    }
  };
}

/** The read line's failed reads as their hover names them, "" while none is said. */
async function failed_title(page: Page): Promise<string> {
  const failed = page.locator(".reader-line .reader-failed");
  return (await failed.count()) > 0 ? ((await failed.getAttribute("title")) ?? "") : "";
}

const reader_text = (page: Page) => page.locator(".reader-line").innerText();

it.each<{ name: string; error: unknown }>([
  { name: "stopped at the overall read limit", error: { code: -32000, message: "did not finish the read apple.status within 300 s and was stopped" } },
  { name: "refused by the store", error: REFUSED },
])("the read line names a read $name", async ({ error }) => {
  const target = app_id(suite.fixture, "moon-maps", "store");
  const edit_host = failing_host((entry_target, method) => entry_target === target && (method === "apple.status" || method === "play.status"), error);
  // Nothing saved: every read of the plan runs.
  const page = await open_main_page(suite, { edit_host, clock: "running", saved_reads: false });
  // Said from the moment the read failed on, however the other reads of the start fall into bursts.
  await expect.poll(() => failed_title(page)).toMatch(/\nMoon Maps · (apple|play)\.status/);
  expect(await reader_text(page)).not.toContain("Everything read");
  // The sample store answers some automatic reads of other apps with a failure too.
  expect(await page.locator(".reader-line .reader-failed").innerText()).toMatch(/^\d+ reads? failed$/);

  // The app's own screen says which of its reads failed, above tabs that show earlier answers.
  await open_side_app(page, "Moon Maps");
  const notice = () => page.locator(".app-screen .app-failed-reads").allInnerTexts();
  await expect.poll(notice).toEqual([expect.stringMatching(/failed in the last round \([^)]*\b(apple|play)\.status\b/)]);
}, 120_000);

it("a status read fails, then another app is opened and its reads succeed — the failure must still be said", async () => {
  const moon_maps = app_id(suite.fixture, "moon-maps", "store");
  const tide_notes = app_id(suite.fixture, "tide-notes", "folder");
  const is_declarations = (match: unknown[]) => match[0] === tide_notes && match[1] === "project.declarations";
  let declarations: Outcome | undefined;
  const fail_status = failing_host((target, method) => target === moon_maps && method === "apple.status", REFUSED);
  const edit_host = (host: ScriptedHostConfig) => {
    fail_status(host);
    // Tide Notes' declarations are no read of the start: opening its App info tab reads them, and
    // the test lets that read answer once it is seen running.
    const entry = host.keyed!["sidecar_call"]!.entries.find(({ match }) => is_declarations(match));
    declarations = entry?.outcome;
    if (entry) entry.outcome = { held: true };
  };
  const page = await open_main_page(suite, { edit_host, clock: "running", saved_reads: false });
  expect(declarations).toMatchObject({ value: expect.anything() });
  await expect.poll(() => failed_title(page)).toMatch(/\nMoon Maps · apple\.status(\n|$)/);
  await expect.poll(() => reader_text(page)).not.toMatch(/^Reading/);

  await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: tide_notes, tab: "appinfo" }));
  const declarations_asked = async () =>
    (await suite.session!.args_of<{ projectId: unknown; method: unknown }>("sidecar_call")).some(({ projectId, method }) => is_declarations([projectId, method]));
  await expect.poll(declarations_asked).toBe(true);
  await expect.poll(() => reader_text(page)).toMatch(/^Reading \d+ of \d+/);
  expect(await suite.session!.settle("sidecar_call", declarations as { value: unknown })).toBe(true);
  await page.locator(".decl-tab .card-title", { hasText: /^Data safety$/ }).waitFor();
  await expect.poll(() => reader_text(page)).not.toMatch(/^Reading/);

  expect(await failed_title(page)).toMatch(/\nMoon Maps · apple\.status(\n|$)/);
  expect(await reader_text(page)).not.toContain("Everything read");
}, 120_000);

it("the read line names a failed read of the app folders' configs", async () => {
  const failure: Outcome = { error: { code: -32000, message: "the config of Tide Notes could not be read" } };
  const edit_host = (host: ScriptedHostConfig) => {
    const check = host.keyed!["portfolio_status"]!.entries.find(({ match }) => match[0] === false);
    check!.outcome = failure;
  };
  const page = await open_main_page(suite, { edit_host, clock: "running" });
  await expect.poll(() => page.getByRole("alert").allInnerTexts()).toContain("the config of Tide Notes could not be read");
  await expect.poll(() => failed_title(page)).toMatch(/\nPortfolio · portfolio\.status(\n|$)/);
  expect(await reader_text(page)).not.toContain("Everything read");
}, 120_000);

it("a read the tool answers as a failed run is said as a refused one, and the health head claims nothing", async () => {
  const moon_maps = app_id(suite.fixture, "moon-maps", "store");
  const store_problem = { ok: false, outcome: "failed", exitCode: 2, command: "ferroquill health", error: "the store did not answer" };
  const edit_host = (host: ScriptedHostConfig) => {
    host.answers!["workspace_get"] = { value: suite.fixture.workspace };
    host.keyed!["sidecar_call"]!.entries.push({ match: [moon_maps, "health"], outcome: { value: store_problem } });
  };
  const page = await open_main_page(suite, { edit_host, clock: "running", saved_reads: false });
  await expect.poll(() => failed_title(page)).toMatch(/\nMoon Maps · health(\n|$)/);
  await expect.poll(() => reader_text(page)).not.toMatch(/^Reading/);
  expect(await reader_text(page)).not.toContain("Everything read");

  await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: moon_maps, tab: "health" }));
  await page.locator(".health-tab").waitFor();
  const notice = () => page.locator(".app-screen .app-failed-reads").allInnerTexts();
  await expect.poll(notice).toEqual([expect.stringMatching(/\bhealth\b/)]);
  await expect.poll(() => page.locator(".section-next > span").innerText()).toBe("Health unknown: its last read failed");
}, 120_000);

it("a portfolio read that failed for one folder is said once, under that app, until Refresh all reads it well", async () => {
  const tide_notes = suite.fixture.apps.find((entry) => entry.app.slug === "tide-notes" && entry.portfolio.kind === "folder")!;
  const path = tide_notes.portfolio.kind === "folder" ? tide_notes.portfolio.path : "";
  const one_folder_failed: Outcome = { error: { code: -32011, message: `portfolio: ${path} could not be read`, data: { project: path } } };
  const good: Record<string, Outcome> = {};
  const edit_host = (host: ScriptedHostConfig) => {
    for (const entry of host.keyed!["portfolio_status"]!.entries) {
      good[String(entry.match[0])] = entry.outcome;
      entry.outcome = one_folder_failed;
    }
  };
  const page = await open_main_page(suite, { edit_host, clock: "running" });
  const portfolio_lines = async () => (await failed_title(page)).split("\n").filter((line) => line.includes("portfolio.status"));
  await expect.poll(portfolio_lines).toEqual(["Tide Notes · portfolio.status"]);

  const refresh_all = () => page.getByRole("button", { name: "Refresh all" }).first().click();
  const reading_over = () => expect.poll(() => reader_text(page)).not.toMatch(/^Reading/);
  await refresh_all();
  await reading_over();
  await expect.poll(portfolio_lines).toEqual(["Tide Notes · portfolio.status"]);
  await open_side_app(page, "Tide Notes");
  await expect.poll(() => page.locator(".app-screen .app-failed-reads").allInnerTexts()).toEqual([expect.stringMatching(/\bportfolio\.status\b/)]);

  // The fault goes: one Refresh all reads every read said failed again, and the line lets them go.
  await suite.session!.answer("portfolio_status", good["true"]!);
  await refresh_all();
  await reading_over();
  await expect.poll(portfolio_lines).toEqual([]);
  // The fixture leaves some other reads of the app unanswered: those may still be said.
  await expect.poll(async () => (await page.locator(".app-screen .app-failed-reads").allInnerTexts()).join("\n")).not.toMatch(/portfolio\.status/);
}, 120_000);
