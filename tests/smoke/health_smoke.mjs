// The health tab on the real program under Xvfb: Star Run of the demo workspace read through the
// real host with the stand-in tool, its rates against Google Play's thresholds and an issue opened
// with its sample stack. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/health_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import {
  click_text,
  connect_driver,
  limit_run,
  make_profile,
  start_program,
  stop_all,
  stop_program,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const OVERALL_LIMIT_MS = 200_000;

const { values: options } = parseArgs({
  options: { program: { type: "string" }, driver: { type: "string" }, artifacts: { type: "string" } },
});
for (const name of ["program", "driver", "artifacts"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}
mkdirSync(options.artifacts, { recursive: true });

const profile = make_profile();
use_demo_workspace(profile);

const texts = (session, selector) =>
  session.execute(`return [...document.querySelectorAll(arguments[0])].map((each) => each.textContent.trim());`, [selector]);

const overall = limit_run("health smoke test", OVERALL_LIMIT_MS);

let program;
try {
  program = await start_program(options.program, profile, []);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);

  console.log("- Star Run's health tab opens from the side bar and the section head");
  await wait_for("Star Run in the side bar", async () => ((await click_text(session, ".side-app-name", "Star Run")) ? true : undefined));
  await wait_for("the health section", async () => ((await click_text(session, ".app-section-strip [role=tab] .tab-label", "Health")) ? true : undefined));
  await wait_for("the health tab", async () => ((await texts(session, ".health-tab")).length > 0 ? true : undefined));

  console.log("- the vitals are read through the host and the stand-in tool");
  // Automatic reading may have read them already; otherwise the empty state offers the read.
  await click_text(session, "button", "Read health");
  await wait_for("the rate tiles", async () => ((await texts(session, ".health-tile .chip")).length >= 2 ? true : undefined), 60_000, 250);
  const chips = await texts(session, ".health-tile .chip");
  assert.deepEqual(chips.slice(0, 2), ["Under threshold", "Under threshold"]);

  console.log("- an issue opens with its sample stack and the known cause");
  await wait_for("the issue rows", async () => {
    const opened = await session.execute(
      `const row = document.querySelector(".issue-row-head"); if (row) row.click(); return Boolean(row);`,
    );
    return opened ? true : undefined;
  });
  await wait_for("the sample stack", async () => ((await texts(session, ".issue-stack")).length === 1 ? true : undefined), 60_000, 250);
  const [stack] = await texts(session, ".issue-stack");
  assert.match(stack, /com\.getcapacitor\.Bridge\.getPermissionStates/);
  assert.match((await texts(session, ".issue-detail .notice-text")).join("\n"), /Likely cause:/);

  writeFileSync(join(options.artifacts, "health-window.png"), await session.screenshot());
  await session.close();
  const ended = await stop_program(program);
  assert.equal(ended.code, 0, program.output());
  console.log("health smoke test passed");
} catch (error) {
  if (program) console.error(program.output());
  throw error;
} finally {
  clearTimeout(overall);
  stop_all();
  profile.remove();
}
