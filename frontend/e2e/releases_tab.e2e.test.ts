// The releases tab on the main page over the sample store: the trains and lanes of an app with a
// staged rollout, a halted one and a store-only app with a rejected version; the submission panels
// of a busy submission, an empty draft and both managed-publishing notices; a rollout raised through
// the plan, the preview and the confirmation, seen in the lane after the re-read; axe-core and how it
// looks.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_main_page, open_side_app } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import { portfolio_entry } from "./support/portfolio";
import { time_text, type Json } from "./support/sample_store";
import type { Outcome } from "./support/scripted_host";
import { succeeded } from "./support/tool_runs";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });

/**
 * The page with reading left to the user: the saved reads of an hour ago show. A clock that stands
 * still also holds back every read after the first of an account (their spacing never passes), so
 * a test that reads again lets it run.
 */
async function open_app(name: string, theme?: "light" | "dark", still = true, saved: { target: string; method: string; data: unknown }[] = []): Promise<Page> {
  // A later entry of the same call wins over the fixture's.
  const cached = saved.map(({ target, method, data }) => {
    const result = succeeded(suite.fixture.now, { command: `ferroquill ${method.replace(".", " ")}`, lines: [] }, data as Json);
    return { match: [target, method, {}], outcome: value({ value: result, at: time_text(suite.fixture.now) }) };
  });
  const page = await open_main_page(suite, {
    cached,
    clock: still ? "fixed" : "running",
    viewport: { width: 1200, height: 900 },
    ...(theme ? { theme } : {}),
  });
  await open_side_app(page, name);
  await page.waitForSelector(".releases-tab .train");
  return page;
}

const train = (page: Page, kind: "next" | "current") => page.locator(`.train[data-train=${kind}]`);
const lane = (scope: Locator, store: "ios" | "android") => scope.locator(`.lane[data-store=${store}]`);
const panel = (page: Page, store: "ios" | "android") => page.locator(`.sub-panel[data-store=${store}]`);
const step_states = (scope: Locator) => scope.locator(".sub-step").evaluateAll((steps) => steps.map((step) => step.getAttribute("data-state")));
const host_calls = async (name: string) => (await suite.session!.calls()).filter((call) => call.name === name).map((call) => call.args as Record<string, unknown>);

async function train_head(scope: Locator): Promise<string[]> {
  return [await scope.locator(".train-version").textContent(), await scope.locator(".train-head .chip").textContent()].map((text) => text ?? "");
}

async function lane_summary(scope: Locator) {
  return {
    version: await scope.locator(".lane-version").textContent(),
    current: await scope.locator(".lane-stage.current .lane-stage-name").allTextContents(),
    caption: await scope.locator(".lane-caption").allTextContents(),
    gap: await scope.locator(".lane-gap").allTextContents(),
    control: await scope.locator(".roll-control").allInnerTexts(),
  };
}

describe("trains and lanes", () => {
  it("shows a staged rollout at 20 % with only 50 % to raise to, beside the App Store's other live version", async () => {
    const page = await open_app("Star Run");
    expect(await train_head(train(page, "next"))).toEqual(["2.5.1", "Next"]);
    expect(await train_head(train(page, "current"))).toEqual(["Play 2.5.0 · App Store 2.4.0", "Current"]);

    const play = lane(train(page, "current"), "android");
    expect(await lane_summary(play)).toMatchObject({ version: "2.5.0 (250)", current: ["Rollout"], gap: [] });
    expect(await play.locator(".lane-rollout-pct").textContent()).toBe("20");
    expect(await play.getByRole("meter").getAttribute("aria-valuenow")).toBe("20");
    expect(await play.locator(".roll-now").textContent()).toBe("Rollout 20 %");
    expect(await play.getByRole("combobox", { name: "New user share" }).locator("option").allTextContents()).toEqual(["50 %"]);
    expect(await play.getByRole("button").allTextContents()).toEqual(["Raise to 50 %", "Halt", "Everyone (100 %)"]);
    // The App Store's 2.5.0 waits in review with its phased release set up: nothing to control.
    expect(await lane_summary(lane(train(page, "current"), "ios"))).toMatchObject({ current: ["Review"], caption: ["In review"], control: [] });
    // The next version is only on Play's internal track so far.
    expect(await lane_summary(lane(train(page, "next"), "android"))).toMatchObject({ current: ["Testing"], caption: ["internal"] });
    expect(await lane(train(page, "next"), "ios").locator(".lane-gap").textContent()).toBe("2.4.0 · Live (2.5.1 not submitted)");

    const rows = page.locator(".rel-history tbody tr");
    expect(await rows.locator("td:first-child").allTextContents()).toEqual(["2.5.1", "2.5.0", "2.4.0", "2.3.1"]);
    expect(await page.locator(".card-actions").filter({ hasText: "versions" }).textContent()).toBe("4 versions");
  });

  it("offers Resume and Everyone for a halted rollout, and no raise", async () => {
    const page = await open_app("Tide Notes");
    const play = lane(train(page, "current"), "android");
    expect(await play.locator(".roll-now").textContent()).toBe("Rollout 5 %");
    expect(await play.getByRole("button").allTextContents()).toEqual(["Resume", "Everyone (100 %)"]);
    expect(await play.getByRole("combobox").count()).toBe(0);
  });

  it("shows a store-only app's rejected version without controls or submission panels", async () => {
    const page = await open_app("Word Garden");
    expect(await train_head(train(page, "next"))).toEqual(["1.4.0", "Next"]);
    expect(await lane_summary(lane(train(page, "next"), "ios"))).toMatchObject({ version: "1.4.0 (141)", current: ["Review"], caption: ["Rejected"] });
    // App Review's own words stand where the rejection is shown, and on the hero's button to it.
    const reason = /^Guideline 2\.1 - Performance - App Completeness: the app crashed on launch/;
    expect(await lane(train(page, "next"), "ios").locator(".lane-reason").innerText()).toMatch(reason);
    expect(await page.locator(".pf-cta", { hasText: "Fix 1 blocker" }).first().getAttribute("title")).toMatch(reason);
    expect(await lane(train(page, "next"), "android").locator(".lane-gap").textContent()).toBe("1.3.0 · Live (1.4.0 not submitted)");
    expect(await page.locator(".roll-control").count()).toBe(0);
    expect(await page.getByRole("heading", { name: "Send for review" }).count()).toBe(0);
  });
});

describe("submission panels", () => {
  it("hides the build and send steps behind a submission in review, and says managed publishing is on", async () => {
    const page = await open_app("Star Run");
    const apple = panel(page, "ios");
    await apple.locator(".sub-step").first().waitFor();
    expect(await step_states(apple)).toEqual(["ready", "blocked"]);
    expect(await apple.locator(".sub-head .chip").textContent()).toBe("1 of 5 steps ready");
    expect(await apple.getByRole("alert").or(apple.locator(".notice")).allInnerTexts()).toEqual([
      "A submission is WAITING_FOR_REVIEW: nothing can be sent next to it until App Review is done.",
    ]);
    expect(await apple.getByRole("combobox").count()).toBe(0);
    expect(await apple.locator(".sub-iap").count()).toBe(0);

    const play = panel(page, "android");
    await play.locator(".sub-step").first().waitFor();
    expect(await play.locator(".notice").first().innerText()).toBe("Managed publishing is on: after approval you publish the release in Publishing overview.");
    expect(await play.locator(".sub-step").first().locator("p").textContent()).toBe("Production now: 2.4.0 · completed; 2.5.0 · inProgress · 20 %");
    expect(await play.getByRole("combobox", { name: "Pick the versionCode" }).locator("option").allTextContents()).toEqual([
      "Pick the versionCode",
      "251 · 2.5.1 · internal",
      "250 · 2.5.0 · production · in production",
      "240 · 2.4.0 · production · in production",
    ]);
    expect(await play.locator(".sub-console p").textContent()).toContain("config: 7 countries");
  });

  it("lists an empty draft as harmless, and submits only once a valid build is picked", async () => {
    const page = await open_app("Pocket Ledger");
    const apple = panel(page, "ios");
    await apple.locator(".sub-step").first().waitFor();
    expect(await apple.locator(".sub-submission").innerText()).toContain("Empty draft");
    expect(await apple.locator(".sub-submission").innerText()).toContain("harmless: App Store Connect keeps it and cannot cancel it; a later run reuses it");
    const builds = apple.getByRole("combobox", { name: "Pick the build you uploaded" });
    expect(await builds.locator("option:disabled").allTextContents()).toEqual([expect.stringMatching(/^189 · 1\.9\.0 · INVALID · /)]);
    const submit = apple.getByRole("button", { name: "Submit for review" });
    expect([await submit.isDisabled(), await submit.getAttribute("title")]).toEqual([true, "Pick a build first"]);
    expect(await step_states(apple)).toEqual(["ready", "ready", "todo", "ready", "todo"]);

    await builds.selectOption("190");
    expect(await step_states(apple)).toEqual(["ready", "ready", "ready", "ready", "ready"]);
    expect(await apple.locator(".sub-iap h4").textContent()).toBe("In-app purchases (2 in the config)");
    await submit.click();
    await expect.poll(async () => (await host_calls("sidecar_call")).filter((call) => call["method"] === "owner.apple_submit")).toEqual([
      expect.objectContaining({ params: { args: { build: "190", version: "1.9.0", platform: "ios", resolve_iaps: false } } }),
    ]);
  });

  it("resubmits what App Review sent back, with the box that marks the rejected in-app purchase resolved", async () => {
    const ledger = suite.fixture.apps.find((entry) => entry.app.slug === "pocket-ledger" && entry.portfolio.kind === "folder")!;
    const returned = {
      versions: [{ id: "ver-1.9.0", attributes: { versionString: "1.9.0", appVersionState: "REJECTED", platform: "IOS" } }],
      subs: [{ id: "s-9", attributes: { state: "UNRESOLVED_ISSUES", submittedDate: "2025-03-12T10:00:00Z" } }],
      unresolved: [
        {
          id: "s-9",
          items: [
            { id: "ver-1.9.0", kind: "appStoreVersion", state: "REJECTED" },
            { id: "iap-7", kind: "inAppPurchaseVersion", state: "REJECTED" },
          ],
        },
      ],
      builds: [{ id: "b-191", attributes: { version: "191", processingState: "VALID" } }],
    };
    const page = await open_app("Pocket Ledger", undefined, true, [{ target: ledger.target, method: "apple.status", data: returned }]);
    const apple = panel(page, "ios");
    await apple.locator(".sub-step").first().waitFor();
    expect(await apple.locator(".sub-items li").allTextContents()).toEqual([
      "app version 1.9.0 (iOS): REJECTED · marked resolved when you resubmit with a new build",
      "in-app purchase iap-7: REJECTED · marked resolved only with the box below, after you fixed what App Review asked for",
    ]);
    expect(await step_states(apple)).toEqual(["ready", "warn", "todo", "ready", "todo"]);
    expect(await apple.locator(".sub-step .sub-step-title").last().textContent()).toBe("Resubmit");
    const box = apple.getByRole("checkbox", { name: /^Also mark rejected in-app purchase items resolved/ });
    expect(await box.locator("xpath=..").innerText()).toContain("(an in-app purchase item is rejected: Apple takes no resubmit until it is resolved)");
    await apple.getByRole("combobox", { name: "Pick the build you uploaded" }).selectOption("191");
    await box.check();
    await apple.getByRole("button", { name: "Resubmit" }).click();
    await expect.poll(async () => (await host_calls("sidecar_call")).filter((call) => call["method"] === "owner.apple_resubmit")).toEqual([
      expect.objectContaining({ params: { args: { build: "191", version: "1.9.0", platform: "ios", resolve_iaps: true } } }),
    ]);
  });

  it("warns that an approved release goes live by itself, and sends a staged share of the picked code", async () => {
    const page = await open_app("Tide Notes");
    const play = panel(page, "android");
    await play.locator(".sub-step").first().waitFor();
    expect(await play.locator(".notice").first().innerText()).toMatch(/^Managed publishing is off: once Google approves/);
    expect(await step_states(play)).toEqual(["warn", "todo", "ready", "todo"]);
    await play.getByRole("combobox", { name: "Pick the versionCode" }).selectOption("321");
    await play.getByRole("radio", { name: "Staged rollout" }).check();
    await expect.poll(() => play.getByRole("combobox", { name: "New user share" }).inputValue()).toBe("10");
    await play.getByRole("button", { name: "Send to production" }).click();
    await expect.poll(async () => (await host_calls("sidecar_call")).filter((call) => call["method"] === "owner.play_production")).toEqual([
      expect.objectContaining({ params: { args: { version_code: "321", status: "inProgress", percent: 10 } } }),
    ]);
  });
});

describe("a rollout raised by the owner", () => {
  // A tooltip stays drawn where the pointer left it: over the preview the button opens, it must go.
  it("drops the Halt button's tooltip while its preview is open", async () => {
    const page = await open_app("Star Run", undefined, false);
    const lines = ["[play] 2.5.0 (250) on production: halted"];
    const plan = succeeded(suite.fixture.now, { command: "ferroquill owner play-rollout --action halt --track production --dry-run", lines }, { diff: lines, blockers: [] });
    await suite.session!.answer("sidecar_call", value(plan));
    const halt = lane(train(page, "current"), "android").getByRole("button", { name: "Halt" });
    expect(await halt.getAttribute("title")).toBe("Stops new installs of the update; not a rollback");
    await halt.click();
    await page.getByRole("dialog").getByRole("button", { name: "Continue to confirm" }).waitFor();
    // An empty title shows no tooltip.
    expect(await halt.getAttribute("title")).toBeFalsy();
  });

  it("goes through the plan, the preview and the confirmation, and the lane shows the new share after the re-read", async () => {
    const page = await open_app("Star Run", undefined, false);
    const star = suite.fixture.apps.find((entry) => entry.app.slug === "star-run" && entry.portfolio.kind === "folder")!;
    const args = { action: "percent", percent: 50, track: "production" };
    const lines = ["[play] 2.5.0 (250) on production: user share 20 % -> 50 %"];
    const plan = succeeded(suite.fixture.now, { command: "ferroquill owner play-rollout --action percent --percent 50 --track production --dry-run", lines }, { diff: lines, blockers: [] });
    const done = succeeded(suite.fixture.now, { command: "ferroquill owner play-rollout --action percent --percent 50 --track production", lines }, { applied: true });
    await suite.session!.answer("sidecar_call", value(plan));
    await suite.session!.answer("write_with_confirm", value({ confirmed: true, stage: "done", dryRun: plan, result: done }));
    // What the stores say after the write: the same apps with Star Run's share at 50 %.
    const raised = structuredClone(star.app);
    raised.releases.find((entry) => entry.store === "android" && entry.phase === "rollout")!.fraction = 0.5;
    const apps = suite.fixture.apps.map(({ portfolio }) =>
      portfolio_entry(portfolio === star.portfolio ? { ...star.portfolio, app: raised } : portfolio, true, suite.fixture.store.accounts),
    );
    await suite.session!.answer("portfolio_status", value({ apps, at: time_text(suite.fixture.now) }));

    const play = lane(train(page, "current"), "android");
    await play.getByRole("button", { name: "Raise to 50 %" }).click();
    const preview = page.getByRole("dialog");
    expect(await preview.locator(".preview-command").textContent()).toBe(plan["command"]);
    await preview.getByRole("button", { name: "Continue to confirm" }).click();

    await expect.poll(() => play.locator(".roll-now").textContent()).toBe("Rollout 50 %");
    expect(await play.getByRole("button").allTextContents()).toEqual(["Halt", "Everyone (100 %)"]);
    expect(await page.locator(".toast .toast-title").allTextContents()).toContain("Rollout updated");
    const writes = await host_calls("write_with_confirm");
    expect(writes.map(({ method, projectId, args: sent }) => ({ method, projectId, args: sent }))).toEqual([{ method: "owner.play_rollout", projectId: star.target, args }]);
  });
});

describe("accessibility and look", () => {
  it.each(["Star Run", "Pocket Ledger"])("%s's tab has no axe-core violations", async (name) => {
    const page = await open_app(name);
    await page.locator(".sub-step").first().waitFor();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_app("Star Run", theme);
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.locator(".sub-step").first().waitFor();
    // The screen scrolls inside its own area: a window tall enough shows the whole tab.
    await page.setViewportSize({ width: 1200, height: 3400 });
    await page.screenshot({ path: `${SCREENSHOTS}/releases-tab-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
