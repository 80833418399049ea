// Reloading the main page with a pending edit under Xvfb: the app info editor of Star Run (demo
// workspace, stand-in tool) holds text typed with real key presses, and the page's own
// before-unload guard makes the program ask the page's question in its native dialog. "Stay" keeps
// the page and the edit; "Discard" reloads it.
//
//   xvfb-run -a node tests/smoke/reload_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import {
  answer_native_dialog,
  connect_driver,
  end_session,
  main_window,
  open_app_tab,
  press_keys,
  READ_LIMIT_MS,
  run_smoke,
  stop_cleanly,
  texts_of,
  type_at_end_of,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const QUESTION = "^Discard unsaved changes\\?$";
const FIELD_LABEL = "Sign-in steps for reviewers";
const TYPED = "Tap Guest on the first screen";
// The page has no reload key: the test gives it one, pressed on the real keyboard once the
// session is gone, since the engine lets a page go without asking while WebDriver drives it.
const RELOAD_KEY = "F9";

const field_value = (session) =>
  session.execute(
    `const label = [...document.querySelectorAll(".ed-editor label")].find((each) => each.textContent.trim() === arguments[0]);
     return label ? document.getElementById(label.htmlFor)?.value ?? null : null;`,
    [FIELD_LABEL],
  );

/** Ends the session, then reloads the page with the reload key pressed in the main window. */
async function reload_without_session(session, program, main) {
  await session.execute(
    `const key = arguments[0];
     window.__reload_test_mark = true;
     if (!window.__reload_key_taught) {
       window.__reload_key_taught = true;
       addEventListener("keydown", (event) => {
         if (event.key === key) location.reload();
       });
     }`,
    [RELOAD_KEY],
  );
  await end_session(session, program);
  press_keys(main, RELOAD_KEY);
}

await run_smoke("reload", { limit_ms: 480_000, demo: true }, async ({ options, step, start }) => {
  const { program, session: first_session } = await start();
  let session = first_session;

  step("text typed into Star Run's app info editor is a pending edit");
  await open_app_tab(session, "Star Run", "Store page", "appinfo");
  await wait_for("the sign-in steps field", async () => ((await field_value(session)) === null ? undefined : true), READ_LIMIT_MS);
  const saved = await field_value(session);
  const main = await main_window();
  const field = await session.execute(
    `const label = [...document.querySelectorAll(".ed-editor label")].find((each) => each.textContent.trim() === arguments[0]);
     return "#" + CSS.escape(label.htmlFor);`,
    [FIELD_LABEL],
  );
  await type_at_end_of(session, main, field, TYPED);
  await wait_for("the typed text", async () => ((await field_value(session)) === saved + TYPED ? true : undefined)).catch(async (error) => {
    throw new Error(`${error.message}; the field holds ${JSON.stringify(await field_value(session))}`);
  });
  assert.ok((await texts_of(session, ".ed-dot")).length > 0, "the field is marked as unsaved");
  assert.equal(await session.execute("return navigator.userActivation.hasBeenActive;"), true);

  step('a reload asks; "Stay" keeps the page and its pending edit');
  await reload_without_session(session, program, main);
  await answer_native_dialog(program, QUESTION, ["Escape"]);
  session = await connect_driver(options.driver, program);
  assert.equal(await session.execute("return window.__reload_test_mark === true;"), true, "the page was kept");
  assert.equal(await field_value(session), saved + TYPED);

  step('the next reload asks again; "Discard" reloads the page');
  await reload_without_session(session, program, main);
  await answer_native_dialog(program, QUESTION, ["Tab", "Return"]);
  session = await connect_driver(options.driver, program);
  await wait_for("the reloaded page", async () =>
    (await session.execute("return window.__reload_test_mark === undefined;")) ? true : undefined,
  );
  await wait_for_boot(session);

  await stop_cleanly(program, session);
});
