// Smoke test of leaving the main page under Xvfb: while the page's before-unload handler objects,
// asking the program to end (SIGTERM, the road the tray's Quit takes too) opens the native leave
// confirmation; "Stay" keeps the program running, "Leave" ends it with code 0.
//
//   xvfb-run -a node tests/smoke/leave_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import {
  answer_native_dialog,
  connect_driver,
  end_session,
  exit_within,
  invoke_in_page,
  run_smoke,
  touch_main_window,
  WAIT_LIMIT_MS,
} from "./program_harness.mjs";

const QUESTION = "^Leave this page\\?$";

/** The page objects to being left; the engine asks only for pages the user touched. */
async function object_to_leaving(session, program) {
  await session.execute(
    `addEventListener("beforeunload", (event) => { event.preventDefault(); event.returnValue = "x"; });`,
  );
  await touch_main_window(session);
  await end_session(session, program);
}

await run_smoke("leave", { limit_ms: 480_000 }, async ({ options, step, start }) => {
  const { program, session: first_session } = await start();
  let session = first_session;
  await object_to_leaving(session, program);

  step('a quit asks; "Stay" keeps the program and its page');
  program.child.kill("SIGTERM");
  await answer_native_dialog(program, QUESTION, ["Escape"]);
  // The page still answering through a new session is the program living on.
  session = await connect_driver(options.driver, program);
  assert.equal((await invoke_in_page(session, "app_info")).ok, true);
  assert.equal(program.child.exitCode, null, program.output());
  await end_session(session, program);

  step('the next quit asks again; "Leave" ends the program with code 0');
  program.child.kill("SIGTERM");
  await answer_native_dialog(program, QUESTION, ["Tab", "Return"]);
  const ended = await exit_within(program, WAIT_LIMIT_MS);
  assert.deepEqual(ended, { code: 0, signal: null }, program.output());
});
