// Smoke test of pages whose web process ends (killed here, as a crash or the kernel's
// out-of-memory killer would): the host logs why and loads the main page again, which boots
// anew; a page that ends again right after it was loaded anew is given up for a plain message,
// and the program still quits cleanly.
//
//   xvfb-run -a node tests/smoke/page_restart_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { connect_driver, run_smoke, stop_program, wait_for_boot } from "./program_harness.mjs";
import { ENDED, kill_web_processes, wait_for_log_line } from "./page_ends.mjs";
import { web_processes } from "./processes.mjs";

// The engine ends a WebDriver session whose page's web process ended: each end needs a new one.
await run_smoke("page_restart", { limit_ms: 240_000 }, async ({ options, profile, step, start }) => {
  step("the main page's web process is killed: the page boots again");
  const { program } = await start();
  const first_end = Date.now();
  const killed = kill_web_processes(program);
  await wait_for_log_line(profile, `${ENDED}: loading it again`);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session, 60_000);
  const fresh = web_processes(program.child.pid);
  assert.ok(fresh.length > 0 && fresh.every((pid) => !killed.includes(pid)), `web processes ${killed} before, ${fresh} now`);

  step("a page that ends again within a minute of loading anew is given up, and the program quits");
  // A web process killed while it starts takes the engine down with it: the page booted first.
  kill_web_processes(program);
  // Measured from the first end, which came before the reload: below the minute, the reload was
  // surely less than a minute ago.
  if (Date.now() - first_end < 60_000) {
    await wait_for_log_line(profile, `${ENDED} again within a minute of loading it again: a message takes its place`);
  } else {
    console.log("- the page took a minute to boot again: the second end may reload it, so only the quit is checked");
  }
  // No page is left to ask whether it may be left: the quit goes on.
  assert.deepEqual(await stop_program(program), { code: 0, signal: null }, program.output());
});
