// The page keeps answering while a popular app's answers are on show: the stand-in answers every
// read with 5,000-element lists, every store is read once, then every tab of a folder game (Star
// Run) and of a store-only app (Moon Maps, imported first) is opened twice, the second time with
// its answers kept. From each click on, the page is looked at every LOOK_EVERY_MS until the tab
// drew and once more after that; at every look it must run a trivial script within
// ANSWER_LIMIT_MS. This is a freeze detector, not a timing budget: a page that does its work in
// pieces answers at once however long that work takes, and only a page held by one long task
// fails, whatever the machine's speed (the page benchmark, bench/page_sizes.mjs, times it).
//
//   xvfb-run -a node tests/smoke/page_answers_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import { setTimeout as sleep } from "node:timers/promises";
import { each_tab, go_to_app, stores_read } from "./app_walk.mjs";
import { READ_LIMIT_MS, WAIT_LIMIT_MS, import_demo_store_apps, run_smoke, stop_cleanly } from "./program_harness.mjs";

const LIST_SIZE = 5_000;
const LOOK_EVERY_MS = 2_000;
const ANSWER_LIMIT_MS = 5_000;
const APPS = ["Star Run", "Moon Maps"];

/**
 * Runs `script` in the page; fails when the page gives no answer within ANSWER_LIMIT_MS. The
 * harness's own requests wait far longer, as a busy machine needs for anything but this.
 */
async function look(session, script, what) {
  const asked = Date.now();
  let response;
  try {
    response = await fetch(`${session.base}/session/${session.id}/execute/sync`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ script, args: [] }),
      signal: AbortSignal.timeout(ANSWER_LIMIT_MS),
    });
  } catch (error) {
    if (error.name !== "TimeoutError") throw error;
    throw new Error(`${what}: the page gave no answer to a trivial script within ${ANSWER_LIMIT_MS / 1000} s`);
  }
  const answer = await response.json();
  if (!response.ok) throw new Error(`${what}: ${answer?.value?.error}: ${answer?.value?.message}`);
  return { value: answer.value, ms: Date.now() - asked };
}

/** Makes the move, then looks at the page until its tab drew and once more; answers the slowest look. */
async function open_and_watch(session, move, what) {
  const clicked = Date.now();
  await move();
  let slowest = 0;
  for (let drawn_looks = 0; drawn_looks < 2; ) {
    await sleep(LOOK_EVERY_MS);
    const seconds = Math.round((Date.now() - clicked) / 1000);
    const { value: drawn, ms } = await look(session, "return window.__fq_move.drawn !== null;", `${what}, ${seconds} s after the click`);
    slowest = Math.max(slowest, ms);
    if (drawn) drawn_looks += 1;
    else if (Date.now() - clicked > WAIT_LIMIT_MS) throw new Error(`${what}: the tab did not draw within ${WAIT_LIMIT_MS / 1000} s`);
  }
  return slowest;
}

await run_smoke("page_answers", { limit_ms: 1_020_000, demo: true }, async ({ profile, step, start }) => {
  Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0", FERROQUILL_SIM_BIG_LISTS: String(LIST_SIZE) });
  const { program, session } = await start({ link_accounts: true });
  step(`the store apps imported, every store read with ${LIST_SIZE}-element lists`);
  await import_demo_store_apps(session, ["Moon Maps"]);
  await stores_read((script) => session.execute(script), READ_LIMIT_MS);
  for (const app of APPS) {
    for (const visit of ["first visit", "answers kept"]) {
      step(`${app}: every tab (${visit}), the page answering within ${ANSWER_LIMIT_MS / 1000} s at every look`);
      const seen = [];
      const visit_tab = async (move, clicked) => {
        const slowest = await open_and_watch(session, move, `${app}, ${clicked} clicked (${visit})`);
        const { value: tab } = await look(session, "return window.__fq_move.name;", app);
        seen.push(`${tab} ${slowest} ms`);
      };
      if (visit === "first visit") await visit_tab(() => go_to_app(session, app), "its side bar entry");
      await each_tab(session, visit_tab);
      console.log(`  slowest answer per tab: ${seen.join(", ")}`);
    }
  }
  await stop_cleanly(program, session);
});
