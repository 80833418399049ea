// Smoke test of quitting with unsaved work under Xvfb, by real keys, on the demo workspace with
// the stand-in tool: a reply typed into a draft of Star Run's reviews is kept by the page wherever
// it shows, so a quit from the portfolio (Ctrl+Q, or SIGTERM, the road the tray's Quit takes too)
// asks the page's own question in the program's native dialog first. "Stay" keeps the program
// and the typed reply and leads back to it, "Discard" ends the program with code 0; with nothing
// unsaved, Ctrl+Q ends it without a question.
//
//   xvfb-run -a node tests/smoke/leave_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import {
  answer_native_dialog,
  click_text,
  click_when_there,
  connect_driver,
  end_session,
  exit_within,
  find_window,
  main_window,
  open_app_tab,
  press_keys,
  READ_LIMIT_MS,
  run_smoke,
  texts_of,
  touch_main_window,
  type_at_end_of,
  wait_for,
  WAIT_LIMIT_MS,
} from "./program_harness.mjs";

const QUESTION = "^Discard unsaved changes\\?$";
const REVIEW = "Crashes on level 40";
const TYPED = " We are on it.";
const DRAFT_FIELD = ".rv-draft-form textarea";

const draft_text = (session) => session.execute(`return document.querySelector(arguments[0])?.value ?? null;`, [DRAFT_FIELD]);

/** Drafts replies to Star Run's reviews; answers the first draft's text once the editor holds it. */
async function first_draft(session, program) {
  await open_app_tab(session, "Star Run", "Players", "reviews");
  // Automatic reading may have read the reviews already; otherwise the empty state offers the read.
  await click_text(session, "button", "Read reviews");
  await click_when_there(session, ".rv-card-title", REVIEW, READ_LIMIT_MS);
  await click_when_there(session, "button", "Make drafts");
  await click_when_there(session, "[role=dialog] button", "Continue to confirm");
  await answer_native_dialog(program, "^Apply: Make drafts$", ["Tab", "Return"]);
  // The editor takes the tool's draft when the drafts are read again.
  return wait_for("the tool's draft in the editor", async () => ((await draft_text(session)) || undefined), READ_LIMIT_MS);
}

/** Types at the end of the draft with real keys; waits until the page calls it not saved. */
async function type_into_draft(session, main, drafted) {
  await type_at_end_of(session, main, DRAFT_FIELD, TYPED);
  await wait_for("the typed reply", async () => ((await draft_text(session)) === drafted + TYPED ? true : undefined)).catch(async (error) => {
    throw new Error(`${error.message}; the draft holds ${JSON.stringify(await draft_text(session))}`);
  });
  await wait_for("the reply marked as not saved", async () =>
    (await texts_of(session, ".rv-draft-line")).some((text) => text.includes("Not saved")) ? true : undefined,
  );
}

/** The program's end by itself, failing as soon as it asks the leave question instead. */
function ended_without_asking(program) {
  return wait_for("the program's end without a question", async () => {
    if (find_window(QUESTION)) throw new Error("the program asked although nothing was unsaved");
    return program.child.exitCode === null && program.child.signalCode === null ? undefined : program.exited;
  });
}

await run_smoke("leave", { limit_ms: 600_000, demo: true }, async ({ options, profile, step, start }) => {
  // The stand-in paces its output lines like a network tool; the test needs no pace.
  profile.env.FERROQUILL_SIM_STEP_MS = "0";
  const { program, session: first_session } = await start({ link_accounts: true });
  let session = first_session;
  const main = await main_window();

  step("a reply typed into Star Run's first draft is not saved; the portfolio is shown");
  const drafted = await first_draft(session, program);
  await type_into_draft(session, main, drafted);
  press_keys(main, "ctrl+1");
  await wait_for("the portfolio", async () => ((await session.execute("return document.querySelector('.pf-screen') !== null;")) ? true : undefined));

  step('Ctrl+Q asks; "Stay" keeps the program and the typed reply');
  await end_session(session, program);
  press_keys(main, "ctrl+q");
  await answer_native_dialog(program, QUESTION, ["Escape"]);
  // The page still answering through a new session is the program living on.
  session = await connect_driver(options.driver, program);
  assert.equal(program.child.exitCode, null, program.output());
  // Staying leads back to the reply.
  await wait_for("Star Run's reviews", async () =>
    (await session.execute('return document.querySelector(".app-tabpanel")?.dataset.tab ?? null;')) === "reviews" ? true : undefined,
  );
  assert.deepEqual(await texts_of(session, ".hero-name"), ["Star Run"]);
  await click_when_there(session, ".rv-card-title", REVIEW);
  await wait_for("the typed reply kept", async () => ((await draft_text(session)) === drafted + TYPED ? true : undefined)).catch(async (error) => {
    throw new Error(`${error.message}; the draft holds ${JSON.stringify(await draft_text(session))}`);
  });

  step('the next quit (SIGTERM) asks again; "Discard" ends the program with code 0');
  await end_session(session, program);
  program.child.kill("SIGTERM");
  await answer_native_dialog(program, QUESTION, ["Tab", "Return"]);
  assert.deepEqual(await exit_within(program, WAIT_LIMIT_MS), { code: 0, signal: null }, program.output());

  step("with nothing unsaved, Ctrl+Q ends the program without a question");
  const second = await start();
  const second_main = await main_window();
  // The engine asks only for pages the user touched: touched, the page has its say.
  await touch_main_window(second.session);
  await end_session(second.session, second.program);
  press_keys(second_main, "ctrl+q");
  assert.deepEqual(await ended_without_asking(second.program), { code: 0, signal: null }, second.program.output());
});
