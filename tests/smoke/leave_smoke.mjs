// Smoke test of leaving the main page under Xvfb: while the page's before-unload handler objects,
// asking the program to end (SIGTERM, the road the tray's Quit takes too) opens the native leave
// confirmation; "Stay" keeps the program running, "Leave" ends it with code 0.
//
//   xvfb-run -a node tests/smoke/leave_smoke.mjs --program PATH --driver PATH
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import {
  connect_driver,
  invoke_in_page,
  make_profile,
  start_program,
  stop_all,
  wait_for,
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

const xdotool = (...args) => execFileSync("xdotool", args, { encoding: "utf8" });

/** The id of the first visible window whose name matches, or undefined. */
function find_window(name) {
  try {
    return xdotool("search", "--onlyvisible", "--name", name).trim().split("\n").filter(Boolean)[0];
  } catch {
    return undefined; // xdotool fails when nothing matches
  }
}

function visible_window_names() {
  try {
    const ids = xdotool("search", "--onlyvisible", "--name", ".").trim().split("\n").filter(Boolean);
    return ids.map((id) => xdotool("getwindowname", id).trim());
  } catch {
    return [];
  }
}

/** Waits for the leave confirmation and answers it with the keyboard. */
async function answer_confirmation(program, keys) {
  const dialog = await wait_for(
    "the leave confirmation",
    async () => {
      if (program.child.exitCode !== null) throw new Error(`the program ended unasked:\n${program.output()}`);
      return find_window(QUESTION);
    },
    15_000,
  ).catch((error) => {
    throw new Error(`${error.message}\nwindows on screen: ${visible_window_names().join(" | ")}`);
  });
  // No window manager gives the dialog the focus here.
  xdotool("windowfocus", "--sync", dialog);
  xdotool("key", "--clearmodifiers", ...keys);
  await wait_for("the confirmation to go", async () => (find_window(QUESTION) ? undefined : true), 10_000);
}

/** The page objects to being left; the engine asks only for pages the user touched. */
async function object_to_leaving(session, program) {
  await session.execute(
    `addEventListener("beforeunload", (event) => { event.preventDefault(); event.returnValue = "x"; });`,
  );
  const main = await wait_for("the main window", async () => find_window("^ferroquill$"), 10_000);
  const shape = Object.fromEntries(
    xdotool("getwindowgeometry", "--shell", main).trim().split("\n").map((line) => line.split("=")),
  );
  const corner = [Number(shape.X) + 8, Number(shape.Y) + Number(shape.HEIGHT) - 8];
  xdotool("mousemove", ...corner.map(String), "click", "1");
  assert.equal(await session.execute("return navigator.userActivation.hasBeenActive;"), true);
  await end_session(session, program);
}

/**
 * While a WebDriver session lasts, the engine lets every page go without asking, as WebDriver
 * wants: the question comes only once the engine itself has let the session go.
 */
async function end_session(session, program) {
  const ended_before = count_ended(program);
  await session.close();
  await wait_for("the engine to end the session", async () => (count_ended(program) > ended_before ? true : undefined), 10_000);
}

const count_ended = (program) => program.output().split("automation session ended").length - 1;

async function run() {
  const profile = make_profile();
  const program = await start_program(options.program, profile, []);
  let session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  await object_to_leaving(session, program);

  console.log('- a quit asks; "Stay" keeps the program and its page');
  program.child.kill("SIGTERM");
  await answer_confirmation(program, ["Escape"]);
  await sleep(1500);
  assert.equal(program.child.exitCode, null, program.output());
  session = await connect_driver(options.driver, program);
  assert.equal((await invoke_in_page(session, "app_info")).ok, true);
  await end_session(session, program);

  console.log('- the next quit asks again; "Leave" ends the program with code 0');
  program.child.kill("SIGTERM");
  await answer_confirmation(program, ["Tab", "Return"]);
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
