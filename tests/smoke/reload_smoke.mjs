// Reloading the main page with a pending edit under Xvfb: the app info editor of Star Run (demo
// workspace, stand-in tool) holds text typed with real key presses, and the page's own
// before-unload guard makes the program ask with its native leave question. "Stay" keeps the
// page and the edit; "Leave" reloads it.
//
//   xvfb-run -a node tests/smoke/reload_smoke.mjs --program PATH --driver PATH
import assert from "node:assert/strict";
import { parseArgs } from "node:util";
import {
  answer_native_dialog,
  click_in_window,
  connect_driver,
  end_session,
  find_window,
  focus_window,
  limit_run,
  make_profile,
  open_app_tab,
  start_program,
  stop_all,
  stop_program,
  texts_of,
  press_keys,
  type_into_main_window,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const OVERALL_LIMIT_MS = 180_000;
const QUESTION = "^Leave this page\\?$";
const FIELD_LABEL = "Sign-in steps for reviewers";
const TYPED = "Tap Guest on the first screen";
// The page has no reload key: a timer of the page reloads it once the session is gone, since
// the engine lets a page go without asking while WebDriver drives it.
const RELOAD_AFTER_MS = 4_000;

const { values: options } = parseArgs({
  options: { program: { type: "string" }, driver: { type: "string" } },
});
for (const name of ["program", "driver"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}

const field_value = (session) =>
  session.execute(
    `const label = [...document.querySelectorAll(".ed-editor label")].find((each) => each.textContent.trim() === arguments[0]);
     return label ? document.getElementById(label.htmlFor)?.value ?? null : null;`,
    [FIELD_LABEL],
  );

/** Ends the session, then lets the page's timer reload it; fails when the session outlived the timer. */
async function reload_without_session(session, program) {
  const due = Date.now() + RELOAD_AFTER_MS;
  await session.execute("window.__reload_test_mark = true; setTimeout(() => location.reload(), arguments[0]);", [RELOAD_AFTER_MS]);
  await end_session(session, program);
  assert.ok(Date.now() < due, "the session ended only after the reload timer: the page was let go without a question");
}

const profile = make_profile();
use_demo_workspace(profile);
const overall = limit_run("reload smoke test", OVERALL_LIMIT_MS);

let program;
try {
  program = await start_program(options.program, profile, []);
  let session = await connect_driver(options.driver, program);
  await wait_for_boot(session);

  console.log("- text typed into Star Run's app info editor is a pending edit");
  await open_app_tab(session, "Star Run", "Store page", "appinfo");
  await wait_for("the sign-in steps field", async () => ((await field_value(session)) === null ? undefined : true), 60_000);
  const saved = await field_value(session);
  const main = await wait_for("the main window", async () => find_window("^ferroquill$"), 10_000);
  const field = await session.execute(
    `const label = [...document.querySelectorAll(".ed-editor label")].find((each) => each.textContent.trim() === arguments[0]);
     return "#" + CSS.escape(label.htmlFor);`,
    [FIELD_LABEL],
  );
  await wait_for(
    "the field's focus after a click",
    async () => {
      focus_window(main);
      await click_in_window(session, main, field);
      const focused = await session.execute("return document.hasFocus() && document.activeElement === document.querySelector(arguments[0]);", [field]);
      return focused ? true : undefined;
    },
    10_000,
    500,
  );
  // The click puts the caret anywhere in the text.
  press_keys(main, "ctrl+End");
  type_into_main_window(main, TYPED);
  await wait_for("the typed text", async () => ((await field_value(session)) === saved + TYPED ? true : undefined), 10_000).catch(async (error) => {
    throw new Error(`${error.message}; the field holds ${JSON.stringify(await field_value(session))}`);
  });
  assert.ok((await texts_of(session, ".ed-dot")).length > 0, "the field is marked as unsaved");
  assert.equal(await session.execute("return navigator.userActivation.hasBeenActive;"), true);

  console.log('- a reload asks; "Stay" keeps the page and its pending edit');
  await reload_without_session(session, program);
  await answer_native_dialog(program, QUESTION, ["Escape"]);
  session = await connect_driver(options.driver, program);
  assert.equal(await session.execute("return window.__reload_test_mark === true;"), true, "the page was kept");
  assert.equal(await field_value(session), saved + TYPED);

  console.log('- the next reload asks again; "Leave" reloads the page');
  await reload_without_session(session, program);
  await answer_native_dialog(program, QUESTION, ["Tab", "Return"]);
  session = await connect_driver(options.driver, program);
  await wait_for("the reloaded page", async () =>
    (await session.execute("return window.__reload_test_mark === undefined;")) ? true : undefined,
  );
  await wait_for_boot(session);

  await session.close();
  const ended = await stop_program(program);
  assert.equal(ended.code, 0, program.output());
  console.log("reload smoke test passed");
} catch (error) {
  if (program) console.error(program.output());
  throw error;
} finally {
  clearTimeout(overall);
  stop_all();
  profile.remove();
}
