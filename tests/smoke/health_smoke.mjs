// The health tab on the real program under Xvfb: Star Run of the demo workspace read through the
// real host with the stand-in tool, its rates against Google Play's thresholds and an issue opened
// with its sample stack. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/health_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { join } from "node:path";
import {
  READ_LIMIT_MS,
  click_text,
  click_when_there,
  keep_screenshot,
  run_smoke,
  stop_cleanly,
  texts_of,
  wait_for,
} from "./program_harness.mjs";

await run_smoke("health", { limit_ms: 480_000, demo: true }, async ({ options, step, start }) => {
  const { program, session } = await start();

  step("Star Run's health tab opens from the side bar and the section head");
  await click_when_there(session, ".side-app-name", "Star Run");
  await click_when_there(session, ".app-section-strip [role=tab] .tab-label", "Health");
  await wait_for("the health tab", async () => ((await texts_of(session, ".health-tab")).length > 0 ? true : undefined));

  step("the vitals are read through the host and the stand-in tool");
  // Automatic reading may have read them already; otherwise the empty state offers the read.
  await click_text(session, "button", "Read health");
  await wait_for("the rate tiles", async () => ((await texts_of(session, ".health-tile .chip")).length >= 2 ? true : undefined), READ_LIMIT_MS, 250);
  const chips = await texts_of(session, ".health-tile .chip");
  assert.deepEqual(chips.slice(0, 2), ["Under threshold", "Under threshold"]);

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
