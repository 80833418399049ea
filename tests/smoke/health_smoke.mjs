// The health tab on the real program under Xvfb: Star Run of the demo workspace read through the
// real host with the stand-in tool, its rates against Google Play's thresholds and an issue opened
// with its sample stack. Before that, with the stand-in's faults on, a health read answered as a
// failed run and a portfolio read that failed for Tide Notes are said (and the health head claims
// nothing), until the faults go and "Refresh all" reads them well. A screenshot is kept in the
// build folder.
//
//   xvfb-run -a node tests/smoke/health_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { unlinkSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import {
  READ_LIMIT_MS,
  click_text,
  click_when_there,
  keep_screenshot,
  read_all_stores,
  registered_folders,
  run_smoke,
  stop_cleanly,
  texts_of,
  wait_for,
} from "./program_harness.mjs";

/** The read line's failed reads as its hover names them, one per line; none while none is said. */
const failed_reads = async (session) => {
  const title = await session.execute('return document.querySelector(".reader-line .reader-failed")?.title ?? "";');
  return title.split("\n").slice(1);
};

await run_smoke("health", { limit_ms: 480_000, demo: true }, async ({ options, profile, step, start }) => {
  const fault = join(profile.root, "fault");
  writeFileSync(fault, "");
  const tide_notes = join(profile.root, "demo", "apps", "tide-notes");
  const { program, session } = await start({
    env: {
      FERROQUILL_SIM_READ_FAIL: "health:star-run",
      FERROQUILL_SIM_PORTFOLIO_FAIL: tide_notes,
      FERROQUILL_SIM_FAIL_WHILE: fault,
    },
  });
  const folders = await registered_folders(session);
  assert.equal(folders.find((folder) => folder.name === "Tide Notes")?.path, tide_notes, "the failing folder is Tide Notes");

  step("Star Run's health tab opens from the side bar and the section head");
  await click_when_there(session, ".side-app-name", "Star Run");
  await click_when_there(session, ".app-section-strip [role=tab] .tab-label", "Health");
  await wait_for("the health tab", async () => ((await texts_of(session, ".health-tab")).length > 0 ? true : undefined));

  step("a health read the tool answers as a failed run is said, and the head claims no health");
  await click_text(session, "button", "Read health");
  await wait_for("the failed health read in the read line", async () =>
    (await failed_reads(session)).includes("Star Run · health") ? true : undefined, READ_LIMIT_MS, 250);
  await wait_for("the app's notice of its failed read", async () =>
    (await texts_of(session, ".app-failed-reads")).some((text) => /\bhealth\b/.test(text)) ? true : undefined);
  assert.deepEqual(await texts_of(session, ".section-next > span"), ["Health unknown: its last read failed"]);

  step("the portfolio read that failed for Tide Notes is said once, under Tide Notes");
  const portfolio_failures = async () => (await failed_reads(session)).filter((line) => line.includes("portfolio.status"));
  await wait_for("the failed portfolio read", async () => ((await portfolio_failures()).length > 0 ? true : undefined), READ_LIMIT_MS, 250);
  await wait_for("both portfolio reads ended", async () =>
    (await session.execute('return document.querySelector(".reader-text")?.textContent ?? "";')).startsWith("Reading") ? undefined : true, READ_LIMIT_MS, 250);
  assert.deepEqual(await portfolio_failures(), ["Tide Notes · portfolio.status"]);

  step("with the faults gone, Refresh all reads every failed read again and everything is read");
  unlinkSync(fault);
  await read_all_stores(session);
  assert.deepEqual(await failed_reads(session), []);
  assert.deepEqual(await texts_of(session, ".app-failed-reads"), []);

  step("the vitals are read through the host and the stand-in tool");
  // Reading everything read them; a tab still showing the failure offers the read.
  await click_text(session, "button", "Read health");
  await wait_for("the rate tiles", async () => ((await texts_of(session, ".health-tile .chip")).length >= 2 ? true : undefined), READ_LIMIT_MS, 250);
  const chips = await texts_of(session, ".health-tile .chip");
  assert.deepEqual(chips.slice(0, 2), ["Under threshold", "Under threshold"]);
  assert.notDeepEqual(await texts_of(session, ".section-next > span"), ["Health unknown: its last read failed"]);

  step("an issue opens with its sample stack and the known cause");
  await wait_for("the issue rows", async () => {
    const opened = await session.execute(
      `const row = document.querySelector(".issue-row-head"); if (row) row.click(); return Boolean(row);`,
    );
    return opened ? true : undefined;
  });
  await wait_for("the sample stack", async () => ((await texts_of(session, ".issue-stack")).length === 1 ? true : undefined), READ_LIMIT_MS, 250);
  const [stack] = await texts_of(session, ".issue-stack");
  assert.match(stack, /com\.getcapacitor\.Bridge\.getPermissionStates/);
  assert.match((await texts_of(session, ".issue-detail .notice-text")).join("\n"), /Likely cause:/);

  await keep_screenshot(session, join(options.artifacts, "health-window.png"));
  await stop_cleanly(program, session);
});
