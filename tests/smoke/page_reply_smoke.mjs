// Page calls answered late on the real program under Xvfb: the demo workspace's portfolio reads,
// held by the stand-in tool until the test lets them go, stay open longer than the engine keeps
// an idle script context of its own, then answer together with big answers; more calls held the
// same way are answered after the page that made them was loaded anew. The program must go on
// running through all of it and quit cleanly.
//
//   xvfb-run -a node tests/smoke/page_reply_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { invoke_in_page, READ_LIMIT_MS, run_smoke, stop_cleanly, wait_for, wait_for_boot } from "./program_harness.mjs";

// Calls stay open this long before they are answered: well past the few idle seconds after which
// the engine lets go of the script context it hands the host with a message. A user reading a
// system dialog takes as long.
const HOLD_MS = 25_000;
const CALLS = 16;
const PADDING = 5_000;

/** Starts CALLS portfolio reads in the page; each one's outcome lands in `window.__held`. */
const start_held_calls = (session) =>
  session.execute(
    `window.__held = [];
     for (let n = 0; n < arguments[0]; n++) {
       window.__FQ_HOST__.invoke("portfolio_status", {}).then(
         (value) => window.__held.push({ ok: true, padding: value?.padding?.length ?? null }),
         (error) => window.__held.push({ ok: false, error: String(error?.message ?? error) }));
     }`,
    [CALLS],
  );

/** Keeps the calls open for HOLD_MS; fails at once if the program ends meanwhile. */
async function hold(program) {
  const until = Date.now() + HOLD_MS;
  while (Date.now() < until) {
    if (program.child.exitCode !== null || program.child.signalCode !== null) {
      throw new Error(`the program ended while calls were held:\n${program.output()}`);
    }
    await sleep(500);
  }
}

/** A fresh call still answers: the program runs and its channel to the page works. */
async function still_answers(session, program) {
  const info = await invoke_in_page(session, "app_info");
  assert.equal(info.ok, true, JSON.stringify(info.value));
  assert.equal(program.child.exitCode, null, program.output());
  assert.equal(program.child.signalCode, null, program.output());
}

await run_smoke("page_reply", { limit_ms: 420_000, demo: true }, async ({ profile, step, start }) => {
  const gate = join(profile.root, "portfolio-gate");
  profile.env.FERROQUILL_SIM_PORTFOLIO_GATE = gate;
  profile.env.FERROQUILL_SIM_PORTFOLIO_PADDING = String(PADDING);
  const { program, session } = await start();

  step(`${CALLS} calls held open for ${HOLD_MS / 1000} s are answered together, each with a ${PADDING}-number list`);
  await start_held_calls(session);
  await hold(program);
  writeFileSync(gate, "");
  const answers = await wait_for(
    "every held call's answer",
    async () => {
      if (program.child.exitCode !== null || program.child.signalCode !== null) {
        throw new Error(`the program ended while answering:\n${program.output()}`);
      }
      const held = await session.execute("return window.__held;");
      return held.length === CALLS ? held : undefined;
    },
    READ_LIMIT_MS,
  );
  assert.deepEqual(answers, Array(CALLS).fill({ ok: true, padding: PADDING }));
  await still_answers(session, program);

  step("calls held open while their page loads anew are answered after the reload");
  rmSync(gate);
  await start_held_calls(session);
  await session.execute("window.__before_reload = true; location.reload();");
  await wait_for("the page loaded anew", async () =>
    (await session.execute("return window.__before_reload === undefined && document.readyState === 'complete';")) ? true : undefined,
  );
  await wait_for_boot(session);
  await hold(program);
  writeFileSync(gate, "");
  // The reloaded page asked for reads of its own, held at the same gate: they answer as well.
  await still_answers(session, program);

  await stop_cleanly(program, session);
});
