// The checks tab of an app folder on the main page under the common fixture: Star Run's readiness
// score, its scan with a quick fix through the write button, a fix by the assistant through its
// states to Undo, the shareable report, the folders whose checks look otherwise, and how it looks.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome, Settlement } from "./support/scripted_host";
import { confirm_answers, recorded_write } from "./support/tool_writes";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });
const settled = (answer: unknown): Settlement => ({ value: answer });
const INSTALLED = { claude: true, prompt: "Fix the finding", git: true, gitError: null, dirty: [] };

async function open_checks(slug: string, options: Partial<TabPageOptions> = {}): Promise<Page> {
  const appId = app_id(suite.fixture, slug, "folder");
  const answers = { ai_fix_info: value(INSTALLED), ...options.answers };
  return open_app_tab(suite, { ...options, appId, tab: "checks", ready: ".checks-tab .check-findings", answers });
}

const texts = (scope: Page | Locator, selector: string) => scope.locator(selector).allTextContents();
const finding = (page: Page, title: string) => page.locator(".check-finding", { has: page.locator(".check-finding-title", { hasText: title }) });
const section = (page: Page, title: string) => page.locator(".ds-sec", { has: page.locator(".ds-sec-title", { hasText: title }) });
async function host_calls(name: string): Promise<Record<string, unknown>[]> {
  return (await suite.session?.args_of<Record<string, unknown>>(name)) ?? [];
}
const tool_calls = async (method: string) => (await host_calls("sidecar_call")).filter((args) => args["method"] === method);

describe("Star Run's checks", () => {
  it("scores the config check with the store readiness and lists what to fix first, the scan, warnings and passed checks", async () => {
    const page = await open_checks("star-run");
    await expect.poll(() => page.locator(".check-score-title").textContent()).toBe("1 blocker to fix");
    expect(await page.locator(".check-score-sub").textContent()).toBe("2 of 5 checks pass");
    expect(await page.locator(".check-score").getAttribute("class")).toContain("tone-bad");
    expect(await texts(page, ".check-score-counts .kpi-value")).toEqual(["1", "2", "2"]);

    expect(await texts(section(page, "Fix first"), ".check-finding-title")).toEqual(["remove_ads is not on Google Play"]);
    // The config check's empty Turkish description is the readiness warning's: listed and counted once, as that one.
    expect(await texts(section(page, "Warnings"), ".check-finding-title")).toEqual([
      "2 screenshot tiles have warnings",
      "Turkish App Store description is empty",
    ]);
    // The readiness warning's action is a quick fix; its hint says what it sends.
    const listing = finding(page, "Turkish App Store description is empty");
    expect(await listing.getByRole("button", { name: "Fix" }).getAttribute("title")).toMatch(/^Pushes the listing file and copyright/);
    expect(await page.locator(".check-passed > summary").textContent()).toBe("Passed checks (2)");

    const scan = section(page, "Rejection risks");
    expect(await scan.locator(".ds-sec-sub").textContent()).toBe("SDKs: Google Mobile Ads, Firebase Analytics, Capacitor");
    // Open findings by severity; the accepted one folded away, without fixes.
    expect(await texts(scan, ":scope .ds-sec-body > .check-findings .check-finding-title")).toEqual([
      "User DataAdvertising ID collected but Data safety says not shared",
      "4.0Interstitial after every second run",
    ]);
    const ads = finding(page, "Interstitial after every second run");
    expect(await texts(ads, ".chip")).toEqual(["Medium", "App Store"]);
    expect(await texts(ads, ".check-evidence li")).toEqual(["src/ads/interstitial.ts:42if (runs % 2 === 0) showInterstitial()"]);
    expect(await ads.getByRole("button", { name: "ads-mediation-checks" }).getAttribute("title")).toBe(
      "Open the ads-mediation-checks guide (SKILL.md)",
    );
    expect(await ads.getByRole("button", { name: "Fix with AI" }).isEnabled()).toBe(true);
    const safety = finding(page, "Advertising ID collected");
    expect(await safety.getByRole("button", { name: "Fix" }).count()).toBe(1);
    expect(await safety.getByRole("button", { name: "Fix with AI" }).count()).toBe(0);

    const accepted = page.locator(".check-fold:not(.check-passed)");
    expect(await accepted.locator("summary").textContent()).toBe("Accepted risks (1)");
    await accepted.locator("summary").click();
    const restore = finding(page, "No Restore Purchases button found");
    expect(await restore.locator(".check-accepted").textContent()).toBe("Accepted: restore lives in settings");
    expect(await texts(restore, ".chip")).toEqual(["Accepted", "App Store"]);
    expect(await restore.getByRole("button").count()).toBe(0);
    expect(await texts(scan, ".check-notes > *")).toEqual([
      "1 declaration answer only you can give",
      "Detected Data safety / App Privacy answers differ from the config: ferroquill scan --write adds them",
    ]);
    // The assistant was asked about once, for the first finding it could fix.
    expect((await host_calls("ai_fix_info")).map((args) => (args["finding"] as { rule: string }).rule)).toEqual(["ads-frequency"]);
  });

  it("writes the detected answers through the write button and scans again", async () => {
    const star = app_id(suite.fixture, "star-run", "folder");
    const declared = suite.fixture.store.methods.find((method) => method.method === "scan.write")!;
    const star_run = suite.fixture.apps.find((entry) => entry.target === star)!;
    const written = recorded_write(suite.fixture.now, declared, star_run.app, "Star Run", {});
    const page = await open_checks("star-run", {
      answers: { write_with_confirm: value(confirm_answers(written).done) },
      calls: [{ match: [star, "scan.write"], outcome: value(written.dryRun) }],
    });
    // A local read: the scan runs once as the tab opens, saved answer or not.
    await expect.poll(async () => (await tool_calls("scan")).length).toBe(1);
    await finding(page, "Advertising ID collected").getByRole("button", { name: "Fix" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await page.locator(".toast-title", { hasText: "Fixed. Checking again" }).waitFor();
    expect((await host_calls("write_with_confirm")).map((args) => [args["method"], args["args"]])).toEqual([["scan.write", {}]]);
    await expect.poll(async () => (await tool_calls("scan")).length).toBe(2);
  });

  it("runs the assistant with its lines, shows the diff, and undoes the change", async () => {
    const page = await open_checks("star-run", { answers: { ai_fix_run: { held: true }, ai_fix_undo: value({ restored: ["src/ads/interstitial.ts"], kept: [] }) } });
    const ads = finding(page, "Interstitial after every second run");
    await expect.poll(async () => (await tool_calls("scan")).length).toBe(1);
    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await ads.locator(".ai-fix-lines", { hasText: "Starting Claude Code..." }).waitFor();
    expect(await ads.locator(".ai-fix-outcome").textContent()).toBe("Claude Code is fixing this finding (at most 10 minutes).");

    await expect.poll(async () => (await host_calls("ai_fix_run")).length).toBe(1);
    const [run] = await host_calls("ai_fix_run");
    const job = run!["job"] as string;
    await suite.session!.emit("ai-fix", { job: "another-job", line: "not this panel's" });
    await suite.session!.emit("ai-fix", { job, line: "Reading src/ads/interstitial.ts" });
    await suite.session!.emit("ai-fix", { job, line: "Editing src/ads/interstitial.ts" });
    await expect.poll(() => ads.locator(".ai-fix-lines").textContent()).toBe("Reading src/ads/interstitial.ts\nEditing src/ads/interstitial.ts");
    expect(run!["finding"]).toMatchObject({
      rule: "ads-frequency",
      guideline: "4.0",
      skill: "ads-mediation-checks",
      evidence: [{ file: "src/ads/interstitial.ts", line: 42 }],
    });

    const diff = "--- a/src/ads/interstitial.ts\n+++ b/src/ads/interstitial.ts\n-if (runs % 2 === 0) showInterstitial()\n+if (minutesSinceLastAd() >= 3) showInterstitial()";
    // notes.md was the user's, changed while the assistant worked.
    const changes = [
      { status: "M", path: "src/ads/interstitial.ts" },
      { status: "M", path: "notes.md" },
    ];
    await suite.session!.settle("ai_fix_run", settled({ runId: "run-1", outcome: { cancelled: false, timed_out: false, summary: "Capped the interstitials." }, changes, diff, undoFiles: ["src/ads/interstitial.ts"] }));
    await ads.locator(".ai-fix-diff").waitFor();
    expect(await ads.locator(".ai-fix-outcome").textContent()).toBe("Changed files: 2 · the scan still reports it");
    expect(await ads.locator(".ai-fix-summary").textContent()).toBe("Capped the interstitials.");
    expect(await ads.locator(".ai-fix-diff").textContent()).toBe(diff);
    // Files changed: the folder is scanned again.
    await expect.poll(async () => (await tool_calls("scan")).length).toBe(2);

    await ads.getByRole("button", { name: "Undo" }).click();
    // The question names what the undo puts back, and nothing is undone before the answer.
    await ads.locator(".notice", { hasText: "Undo puts back this file as it was before the run." }).waitFor();
    expect(await ads.locator(".ai-fix-lines").textContent()).toBe("src/ads/interstitial.ts");
    expect(await host_calls("ai_fix_undo")).toEqual([]);
    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.locator(".notice.warn", { hasText: "Undone. Restored files: 1" }).waitFor();
    expect(await ads.locator(".ai-fix-lines").textContent()).toBe("notes.md: not written by the run: kept");
    expect(await ads.locator(".ai-fix-diff").count()).toBe(0);
    expect(await host_calls("ai_fix_undo")).toEqual([{ runId: "run-1", confirmed: [] }]);
    await expect.poll(async () => (await tool_calls("scan")).length).toBe(3);
    await ads.getByRole("button", { name: "Close" }).click();
    await expect.poll(() => ads.getByRole("button", { name: "Fix with AI" }).isEnabled()).toBe(true);
  });

  it("asks before undoing a file changed outside the run, names what it cannot undo, and says why it kept files", async () => {
    const run = {
      runId: "run-2",
      outcome: { cancelled: false, timed_out: false, summary: "Capped the interstitials." },
      changes: [
        { status: "M", path: "src/ads/interstitial.ts" },
        { status: "M", path: "src/ads/config.ts" },
        { status: "M", path: "src/ads/frequency.ts" },
        { status: "!!", path: ".ferroquill/review.json" },
        { status: "!!", path: "local.env" },
      ],
      diff: "+if (minutesSinceLastAd() >= 3) showInterstitial()",
      undoFiles: ["src/ads/interstitial.ts", "src/ads/config.ts", "src/ads/frequency.ts", ".ferroquill/review.json"],
      outsideFiles: ["src/ads/config.ts", "src/ads/frequency.ts"],
      notUndoable: ["local.env"],
    };
    const undone = {
      restored: ["src/ads/interstitial.ts", "src/ads/config.ts"],
      kept: [
        { path: "src/ads/frequency.ts", why: "outside" },
        { path: ".ferroquill/review.json", why: "committed" },
        { path: "local.env", why: "notUndoable" },
      ],
    };
    const page = await open_checks("star-run", { answers: { ai_fix_run: value(run), ai_fix_undo: value(undone) } });
    const ads = finding(page, "Interstitial after every second run");
    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await ads.locator(".ai-fix-diff").waitFor();
    expect(await ads.locator(".ai-fix-outcome").textContent()).toBe("Changed files: 5 · the scan still reports it");
    expect(await ads.locator(".ai-fix-lines").textContent()).toBe("local.env: changed, not undoable");

    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.locator(".notice", { hasText: "Undo puts back these 4 files" }).waitFor();
    expect(await ads.locator(".ai-fix-lines").textContent()).toBe("src/ads/interstitial.ts\n.ferroquill/review.json\nlocal.env: changed, not undoable");
    const config = ads.getByRole("checkbox", { name: "src/ads/config.ts: also changed outside the run. Undo it too" });
    const frequency = ads.getByRole("checkbox", { name: "src/ads/frequency.ts: also changed outside the run. Undo it too" });
    expect([await config.isChecked(), await frequency.isChecked()]).toEqual([false, false]);
    expect(await axe_violations(page)).toEqual([]);
    await config.check();
    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.locator(".notice.warn", { hasText: "Undone. Restored files: 2" }).waitFor();
    expect(await host_calls("ai_fix_undo")).toEqual([{ runId: "run-2", confirmed: ["src/ads/config.ts"] }]);
    expect(await ads.locator(".ai-fix-lines").textContent()).toBe(
      [
        "src/ads/frequency.ts: also changed outside the run: kept",
        ".ferroquill/review.json: committed since the run: kept",
        "local.env: changed, not undoable",
      ].join("\n"),
    );
  });

  it("offers no undo when no change can be put back, and names them as not undoable", async () => {
    const run = {
      runId: "run-3",
      outcome: { cancelled: false, timed_out: false, summary: "Wrote the review notes." },
      changes: [{ status: "!!", path: ".ferroquill/review.json" }],
      diff: "",
      undoFiles: [],
      notUndoable: [".ferroquill/review.json"],
    };
    const page = await open_checks("star-run", { answers: { ai_fix_run: value(run) } });
    const ads = finding(page, "Interstitial after every second run");
    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await ads.locator(".ai-fix-outcome", { hasText: "Changed files: 1" }).waitFor();
    expect(await ads.locator(".ai-fix-lines").textContent()).toBe(".ferroquill/review.json: changed, not undoable");
    expect(await ads.getByRole("button", { name: "Keep" }).count()).toBe(1);
    expect(await ads.getByRole("button", { name: "Undo" }).count()).toBe(0);
  });

  it("keeps the undo offered after it failed, with what it had put back, until it succeeds", async () => {
    const run = {
      runId: "run-4",
      outcome: { cancelled: false, timed_out: false, summary: "Capped the interstitials." },
      changes: [
        { status: "M", path: "src/ads/interstitial.ts" },
        { status: "!!", path: ".ferroquill/review.json" },
      ],
      diff: "+if (minutesSinceLastAd() >= 3) showInterstitial()",
      undoFiles: ["src/ads/interstitial.ts", ".ferroquill/review.json"],
    };
    const page = await open_checks("star-run", { answers: { ai_fix_run: value(run), ai_fix_undo: { held: true } } });
    const ads = finding(page, "Interstitial after every second run");
    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await ads.locator(".ai-fix-diff").waitFor();
    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.getByRole("button", { name: "Undo" }).click();
    await expect.poll(async () => (await host_calls("ai_fix_undo")).length).toBe(1);
    // git's own message ends its sentence: the notice adds no second full stop.
    const locked = "git checkout: fatal: Unable to create '.git/index.lock': File exists. Remove the file manually to continue.";
    await suite.session!.settle("ai_fix_undo", { error: { code: -1, message: locked } });
    await ads.locator(".notice.bad", { hasText: "Undo failed: git checkout" }).waitFor();
    expect(await ads.locator(".notice.bad").textContent()).toBe(`Undo failed: ${locked} The run can still be undone: try Undo again.`);

    await ads.getByRole("button", { name: "Undo" }).click();
    await expect.poll(async () => (await host_calls("ai_fix_undo")).length).toBe(2);
    const stopped = ".ferroquill/review.json: No space left on device";
    await suite.session!.settle("ai_fix_undo", { error: { code: -1, message: stopped, data: { restored: ["src/ads/interstitial.ts"] } } });
    await ads.locator(".notice.bad", { hasText: `Undo failed: ${stopped}. The run can still be undone: try Undo again.` }).waitFor();
    expect(await ads.locator(".ai-fix-put-back").textContent()).toBe("src/ads/interstitial.ts: put back before the undo stopped");
    expect(await ads.locator(".notice", { hasText: "Fix with AI failed" }).count()).toBe(0);

    await ads.getByRole("button", { name: "Undo" }).click();
    await expect.poll(async () => (await host_calls("ai_fix_undo")).length).toBe(3);
    await suite.session!.settle("ai_fix_undo", settled({ restored: ["src/ads/interstitial.ts", ".ferroquill/review.json"], kept: [] }));
    await ads.locator(".notice.ok", { hasText: "Undone. Restored files: 2" }).waitFor();
    expect(await ads.locator(".notice.bad").count()).toBe(0);
  });

  it("sends one undo for a double click on Undo in its question", async () => {
    const run = {
      runId: "run-6",
      outcome: { cancelled: false, timed_out: false, summary: "Capped the interstitials." },
      changes: [{ status: "M", path: "src/ads/interstitial.ts" }],
      diff: "+if (minutesSinceLastAd() >= 3) showInterstitial()",
      undoFiles: ["src/ads/interstitial.ts"],
    };
    const page = await open_checks("star-run", { answers: { ai_fix_run: value(run), ai_fix_undo: { held: true } } });
    const ads = finding(page, "Interstitial after every second run");
    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await ads.locator(".ai-fix-diff").waitFor();
    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.locator(".notice", { hasText: "Undo puts back this file" }).waitFor();
    await ads.getByRole("button", { name: "Undo" }).dblclick();
    await expect.poll(async () => (await host_calls("ai_fix_undo")).length).toBeGreaterThan(0);
    await suite.session!.settle("ai_fix_undo", settled({ restored: ["src/ads/interstitial.ts"], kept: [] }));
    // As the program answers a second undo of the same run, had one been sent.
    await suite.session!.settle("ai_fix_undo", { error: { code: -1, message: "no such AI fix run" } });
    await ads.locator(".notice.ok", { hasText: "Undone. Restored files: 1" }).waitFor();
    expect(await host_calls("ai_fix_undo")).toEqual([{ runId: "run-6", confirmed: [] }]);
    expect(await ads.locator(".notice.bad").count()).toBe(0);
  });

  it("keeps a run and its undo while the user is on another tab, one that ended there included", async () => {
    const run = (runId: string) => ({
      runId,
      outcome: { cancelled: false, timed_out: false, summary: "Capped the interstitials." },
      changes: [{ status: "M", path: "src/ads/interstitial.ts" }],
      diff: "+if (minutesSinceLastAd() >= 3) showInterstitial()",
      undoFiles: ["src/ads/interstitial.ts"],
    });
    const page = await open_checks("star-run", { answers: { ai_fix_run: { held: true } } });
    const checks = page.locator(".section-view", { hasText: "Checks" });
    const elsewhere = page.locator(".section-view:not(.current)").first();
    const ads = finding(page, "Interstitial after every second run");
    const away_and_back = async () => {
      await elsewhere.click();
      await ads.waitFor({ state: "detached" });
      await checks.click();
    };

    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await expect.poll(async () => (await host_calls("ai_fix_run")).length).toBe(1);
    await away_and_back();
    expect(await ads.locator(".ai-fix-outcome").textContent()).toBe("Claude Code is fixing this finding (at most 10 minutes).");

    await elsewhere.click();
    await ads.waitFor({ state: "detached" });
    await suite.session!.settle("ai_fix_run", settled(run("run-8")));
    await checks.click();
    await ads.locator(".ai-fix-diff").waitFor();
    expect(await ads.locator(".ai-fix-outcome").textContent()).toMatch(/^Changed files: 1/);

    await away_and_back();
    await ads.getByRole("button", { name: "Undo" }).waitFor();
    expect(await ads.locator(".ai-fix-diff").textContent()).toBe("+if (minutesSinceLastAd() >= 3) showInterstitial()");
  });

  it("offers again, on a page loaded anew, the undo of each run the program still holds, with what it would put back", async () => {
    const project = app_id(suite.fixture, "star-run", "folder");
    const outcome = { cancelled: false, timed_out: false, summary: "Capped the interstitials." };
    const ads_run = {
      projectId: project,
      finding: {
        rule: "ads-frequency",
        guideline: "4.0",
        store: "apple",
        title: "Interstitial after every second run",
        fix: "Cap interstitials",
        skill: "ads-mediation-checks",
        evidence: [{ file: "src/ads/interstitial.ts", line: 42 }],
      },
      run: {
        runId: "run-7",
        outcome,
        changes: [
          { status: "M", path: "src/ads/interstitial.ts" },
          { status: "??", path: "src/ads/cap.ts" },
          { status: "!!", path: ".ferroquill/review.json" },
        ],
        diff: "+export const CAP_MINUTES = 3",
        undoFiles: ["src/ads/cap.ts", ".ferroquill/review.json"],
        outsideFiles: [],
        notUndoable: [],
      },
      putBack: ["src/ads/interstitial.ts"],
    };
    // Its finding is no longer in the scan: the run fixed it.
    const gone_run = {
      projectId: project,
      finding: { rule: "privacy-manifest", guideline: "5.1.1", store: "apple", title: "No privacy manifest", fix: "Add PrivacyInfo.xcprivacy", skill: "privacy-manifest", evidence: [] },
      run: { runId: "run-8", outcome, changes: [{ status: "??", path: "ios/PrivacyInfo.xcprivacy" }], diff: "+<plist/>", undoFiles: ["ios/PrivacyInfo.xcprivacy"], outsideFiles: [], notUndoable: [] },
      putBack: [],
    };
    const elsewhere = { ...gone_run, projectId: app_id(suite.fixture, "tide-notes", "folder"), run: { ...gone_run.run, runId: "run-9" } };
    const page = await open_checks("star-run", {
      edit_host: (host) => {
        host.undoableFixRuns = [ads_run, gone_run, elsewhere];
      },
      answers: { ai_fix_undo: value({ restored: ["src/ads/interstitial.ts", "src/ads/cap.ts", ".ferroquill/review.json"], kept: [] }) },
    });
    const ads = finding(page, "Interstitial after every second run");
    await ads.locator(".ai-fix-diff").waitFor();
    expect(await ads.locator(".ai-fix-outcome").textContent()).toBe("Changed files: 3 · the scan still reports it");
    expect(await ads.locator(".ai-fix-diff").textContent()).toBe("+export const CAP_MINUTES = 3");
    expect(await ads.locator(".notice.bad").textContent()).toBe("An earlier undo of this run stopped part way. The run can still be undone: try Undo again.");
    expect(await ads.locator(".ai-fix-put-back").textContent()).toBe("src/ads/interstitial.ts: put back before the undo stopped");
    const manifest = finding(page, "No privacy manifest");
    expect(await manifest.locator(".ai-fix-outcome").textContent()).toBe("Changed files: 1 · the scan no longer reports it");
    expect(await page.locator(".ai-fix-outcome").count()).toBe(2);

    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.locator(".notice", { hasText: "Undo puts back these 2 files" }).waitFor();
    expect(await ads.locator(".ai-fix-lines:not(.ai-fix-put-back)").textContent()).toBe("src/ads/cap.ts\n.ferroquill/review.json");
    await ads.getByRole("button", { name: "Undo" }).click();
    await ads.locator(".notice.ok", { hasText: "Undone. Restored files: 3" }).waitFor();
    expect(await host_calls("ai_fix_undo")).toEqual([{ runId: "run-7", confirmed: [] }]);
  });

  it.each<[string, object, string, number]>([
    [
      "a folder with uncommitted files lists the first thirty",
      { ...INSTALLED, dirty: Array.from({ length: 40 }, (_, n) => ({ status: n === 0 ? "M" : "??", path: `notes/${n}.md` })) },
      "Uncommitted files in the app folder (40): commit or stash them first, so Undo can restore exactly what the AI changes.",
      30,
    ],
    [
      "a folder outside git",
      { ...INSTALLED, git: false, gitError: null },
      "The app folder is not in a git repository: Fix with AI needs git for the diff and Undo.",
      0,
    ],
  ])("refuses to run in %s", async (_, info, notice, lines) => {
    const page = await open_checks("star-run", { answers: { ai_fix_info: value(info) } });
    const ads = finding(page, "Interstitial after every second run");
    await ads.getByRole("button", { name: "Fix with AI" }).click();
    await expect.poll(() => ads.locator(".notice").textContent()).toBe(notice);
    const listed = lines === 0 ? 0 : ((await ads.locator(".ai-fix-lines").textContent()) ?? "").split("\n").length;
    expect(listed).toBe(lines);
    expect(await host_calls("ai_fix_run")).toEqual([]);
    await ads.getByRole("button", { name: "Close" }).click();
    await ads.getByRole("button", { name: "Fix with AI" }).waitFor();
  });

  it("offers the guide, the evidence file and the copies on a finding's right-click", async () => {
    const page = await open_checks("star-run");
    await finding(page, "Interstitial after every second run").locator(".check-finding-title").click({ button: "right" });
    const items = page.getByRole("menuitem");
    await items.first().waitFor();
    expect(await items.allTextContents()).toEqual(["Open", "Open guideads-mediation-checks", "Show the fileinterstitial.ts:42", "Copy"]);
    await page.getByRole("menuitem", { name: /Show the file/ }).click();
    const star = app_id(suite.fixture, "star-run", "folder");
    await expect.poll(() => host_calls("project_reveal")).toEqual([{ projectId: star, rel: "src/ads/interstitial.ts", open: false }]);
  });

  it("writes the shareable report, opens it and sums up both stores", async () => {
    const page = await open_checks("star-run");
    await page.getByRole("button", { name: "Report", exact: true }).click();
    await page.locator(".card-sub", { hasText: "App Store: ready to submit · Google Play: 1 blocker(s)" }).waitFor();
    const star = app_id(suite.fixture, "star-run", "folder");
    expect(await host_calls("project_reveal")).toEqual([{ projectId: star, rel: ".ferroquill/reports/readiness-latest.html", open: true }]);
    expect((await tool_calls("report"))[0]?.["job"]).toMatch(/^report-/);
  });
});

describe("other folders", () => {
  it("shows an offline problem as a blocker and a clean scan", async () => {
    // A readiness answer that does not name the config's missing answer leaves the config check's problem to say it.
    const ledger = app_id(suite.fixture, "pocket-ledger", "folder");
    const passed_only = { data: { findings: [{ level: "ok", msg: "Build 190 is valid", fix: "", code: "apple.build", store: "apple", url: "", action: null }] }, exitCode: 0 };
    const page = await open_checks("pocket-ledger", { cached: [{ match: [ledger, "validate", {}], outcome: value({ value: passed_only, at: suite.fixture.now.toISOString() }) }] });
    expect(await texts(section(page, "Fix first"), ".check-finding-title")).toEqual(["apple.usesNonExemptEncryption is not set"]);
    expect(await section(page, "Fix first").locator(".check-kind").first().textContent()).toBe("Problem");
    expect(await section(page, "Rejection risks").locator(".ds-empty-title, h3").first().textContent()).toBe("No rejection risks found");
  });

  it("copies a prompt for another agent when the assistant is not installed", async () => {
    const page = await open_checks("tide-notes", { answers: { ai_fix_info: value({ ...INSTALLED, claude: false, prompt: "Declare the foreground service type" }) } });
    await suite.session!.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: suite.server.origin });
    const fgs = finding(page, "Foreground service without a declared type");
    expect(await fgs.getByRole("button", { name: "Fix with AI" }).count()).toBe(0);
    await fgs.getByRole("button", { name: "Copy for AI" }).click();
    await page.locator(".toast-title", { hasText: "Copied for AI: paste it into your agent" }).waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("Declare the foreground service type");
  });
});

describe("how it looks", () => {
  it("passes axe-core with the assistant's diff open", async () => {
    const page = await open_checks("star-run", {
      answers: { ai_fix_run: value({ runId: "r", outcome: { cancelled: false, timed_out: false, summary: "Done." }, changes: [{}], diff: "+one line" }) },
    });
    await page.locator(".check-fold:not(.check-passed) summary").click();
    await finding(page, "Interstitial after every second run").getByRole("button", { name: "Fix with AI" }).click();
    await page.locator(".ai-fix-diff").waitFor();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_checks("star-run", { theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.screenshot({ path: `${SCREENSHOTS}/checks-tab-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
