// Smoke test of leaving the main page under Xvfb: while the page's before-unload handler objects,
// asking the program to end (SIGTERM, the road the tray's Quit takes too) opens the native leave
// confirmation; "Stay" keeps the program running, "Leave" ends it with code 0.
//
//   xvfb-run -a node tests/smoke/leave_smoke.mjs --program PATH --driver PATH
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import {
  answer_native_dialog,
  connect_driver,
  end_session,
  invoke_in_page,
  make_profile,
  start_program,
  stop_all,
  touch_main_window,
  wait_for_boot,
} from "./program_harness.mjs";

const OVERALL_LIMIT_MS = 150_000;
const QUESTION = "^Leave this page\\?$";

const { values: options } = parseArgs({
  options: { program: { type: "string" }, driver: { type: "string" } },
});
for (const name of ["program", "driver"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}

/** The page objects to being left; the engine asks only for pages the user touched. */
async function object_to_leaving(session, program) {
  await session.execute(
    `addEventListener("beforeunload", (event) => { event.preventDefault(); event.returnValue = "x"; });`,
  );
  await touch_main_window(session);
  await end_session(session, program);
}

async function run() {
  const profile = make_profile();
  const program = await start_program(options.program, profile, []);
  let session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  await object_to_leaving(session, program);

  console.log('- a quit asks; "Stay" keeps the program and its page');
  program.child.kill("SIGTERM");
  await answer_native_dialog(program, QUESTION, ["Escape"]);
  await sleep(1500);
  assert.equal(program.child.exitCode, null, program.output());
  session = await connect_driver(options.driver, program);
  assert.equal((await invoke_in_page(session, "app_info")).ok, true);
  await end_session(session, program);

  console.log('- the next quit asks again; "Leave" ends the program with code 0');
  program.child.kill("SIGTERM");
  await answer_native_dialog(program, QUESTION, ["Tab", "Return"]);
  const ended = await Promise.race([program.exited, sleep(20_000).then(() => ({ code: "still running" }))]);
  assert.deepEqual(ended, { code: 0, signal: null }, program.output());
  profile.remove();
}

const limit = setTimeout(() => {
  console.error("leave smoke test: overall time limit reached");
  stop_all();
  process.exit(1);
}, OVERALL_LIMIT_MS);
try {
  await run();
  console.log("leave smoke test passed");
} catch (error) {
  console.error(error);
  process.exitCode = 1;
} finally {
  clearTimeout(limit);
  stop_all();
}
