// Answers of a popular app's size, over minutes with idle gaps, on the real program under Xvfb.
// The web engine drops the script context it keeps for the host after some ten seconds idle and
// makes a new one at the next message; big answers made or kept across that drop once ended the
// program a few seconds later. Two programs run side by side, each with a profile of its own:
//
// - big: the stand-in answers every read with 5,000-element lists (Star Run's reviews among them,
//   each with its own words) and one read with a 50 MiB text. The page's own reviews tab reads
//   them, then the test asks for rounds of reads (the text in the first), each round followed by
//   a gap longer than the engine's idle limit.
// - slow: the portfolio reads take 8 s each; "Import apps" is pressed while the first read runs,
//   and calls are answered across the same idle gaps.
//
// Each must still run at the end, answer a new call, and its sanitizer must have said nothing.
//
//   xvfb-run -a node tests/smoke/big_answers_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import {
  click_text,
  connect_driver,
  import_demo_store_apps,
  invoke_in_page,
  link_demo_accounts,
  make_profile,
  open_app_tab,
  registered_folders,
  run_smoke,
  start_program,
  stop_cleanly,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
  WaitEnded,
} from "./program_harness.mjs";
import { cpu_seconds_of_tree } from "./processes.mjs";

const RUN_MS = 150_000;
// A program waiting on a read that no longer moves uses well under a second of CPU time a minute,
// the test's own looks included; one still reading uses many times that even on a busy machine.
const STALL_MS = 60_000;
const STALL_CPU_S = 3;
// Longer than the engine keeps an idle script context (10 s), with room for a late timer.
const IDLE_GAP_MS = 16_000;
const LIST_SIZE = 5_000;
const TEXT_MIB = 50;
const TEXT_READ = "analytics.compare";
const READS = ["reviews.list", "reviews.drafts", "apple.status", "play.status", "listing.live", "games.status"];

const BIG_ANSWERS = {
  FERROQUILL_SIM_STEP_MS: "0",
  FERROQUILL_SIM_BIG_LISTS: String(LIST_SIZE),
  FERROQUILL_SIM_BIG_TEXT: `${TEXT_READ}:${TEXT_MIB}`,
};
const SLOW_READS = { FERROQUILL_SIM_STEP_MS: "0", FERROQUILL_SIM_PORTFOLIO_DELAY_MS: "8000" };

// What the sanitizer or a dying engine prints; none of it may show in the program's output.
const FAULT_TEXT = /AddressSanitizer|LeakSanitizer|runtime error:|pas panic|SIGSEGV|SIGILL/;

const ended = (program) => program.child.exitCode !== null || program.child.signalCode !== null;

function assert_running(program, what) {
  if (ended(program)) {
    throw new Error(`${what}: the program ended (${program.child.exitCode ?? program.child.signalCode}):\n${program.output()}`);
  }
  assert.doesNotMatch(program.output(), FAULT_TEXT, `${what}: the program reported a fault`);
}

/**
 * `wait_for` that fails at once when the program ends or reports a fault, and otherwise only once
 * the program stops working. How long the big reads take depends on the build and the machine's
 * load (seconds quiet, minutes for the sanitizer build on a busy machine), so no fixed time tells
 * a slow read from a hung one; a hung program uses next to no CPU time. One that spins without
 * end is left to the run's own limit.
 */
async function wait_while_working(program, what, probe) {
  let mark = { at: Date.now(), cpu: cpu_seconds_of_tree(program.child.pid) };
  return wait_for(
    what,
    async () => {
      try {
        assert_running(program, what);
      } catch (error) {
        throw new WaitEnded(error.message);
      }
      const cpu = cpu_seconds_of_tree(program.child.pid);
      if (cpu - mark.cpu >= STALL_CPU_S) {
        mark = { at: Date.now(), cpu };
      } else if (Date.now() - mark.at > STALL_MS) {
        throw new WaitEnded(
          `${what}: the program stopped working, ${(cpu - mark.cpu).toFixed(1)} s of CPU time in the last ${STALL_MS / 1000} s`,
        );
      }
      return probe();
    },
    Infinity,
    1000,
  );
}

/**
 * Starts `methods` on Star Run from inside the page, all at once; answers a summary of each
 * answer once all came: the page keeps the answers themselves, as a screen would.
 */
async function read_round(session, program, project_id, methods, what) {
  await session.execute(
    `const [methods, project] = arguments;
     window.__round = [];
     for (const method of methods) {
       window.__FQ_HOST__.invoke("sidecar_call", { method, projectId: project, params: { args: {} }, job: null }).then(
         (value) => {
           const data = value?.data;
           const list = Array.isArray(data) ? data : Object.values(data ?? {}).find(Array.isArray);
           window.__round.push({ method, ok: value?.ok === true, size: list?.length ?? 0,
                                 text: typeof data?.padding === "string" ? data.padding.length : 0 });
         },
         (error) => window.__round.push({ method, ok: false, error: String(error?.message ?? error) }));
     }`,
    [methods, project_id],
  );
  return wait_while_working(program, `every answer of ${what}`, async () => {
    const round = await session.execute("return window.__round;");
    return round.length === methods.length ? round : undefined;
  });
}

/** Waits `ms` without a call of the test's own; fails at once if the program ends meanwhile. */
async function idle(program, ms, what) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    assert_running(program, what);
    await sleep(500);
  }
}

/**
 * Rounds of reads, each followed by an idle gap, until RUN_MS have passed since `since`; the
 * first round also reads `first_too`.
 */
async function rounds_with_gaps(session, program, { methods, first_too = [], check, since }) {
  const project_id = (await registered_folders(session)).find((each) => each.name === "Star Run").id;
  for (let round = 1; Date.now() - since < RUN_MS; round++) {
    const asked = round === 1 ? [...methods, ...first_too] : methods;
    const answers = await read_round(session, program, project_id, asked, `round ${round}`);
    check(answers, round);
    await idle(program, IDLE_GAP_MS, `the idle gap after round ${round}`);
  }
}

/** Still running, still answering, and nothing reported. */
async function still_answers(session, program, what) {
  const info = await invoke_in_page(session, "app_info");
  assert.equal(info.ok, true, `${what}: ${JSON.stringify(info.value)}`);
  assert_running(program, what);
}

function check_big_answers(answers, round) {
  for (const answer of answers) {
    assert.equal(answer.ok, true, `round ${round}: ${JSON.stringify(answer)}`);
  }
  const by_method = Object.fromEntries(answers.map((each) => [each.method, each]));
  assert.equal(by_method["reviews.list"].size, LIST_SIZE, `round ${round}: the reviews`);
  if (by_method[TEXT_READ]) assert.equal(by_method[TEXT_READ].text, TEXT_MIB * 1024 * 1024, `round ${round}: the big text`);
}

async function big_answers_case({ program, session, step }) {
  const since = Date.now();
  step("big: Star Run's reviews tab reads 5,000 reviews, each its own text");
  await open_app_tab(session, "Star Run", "Players", "reviews");
  // Automatic reading may have read the reviews already; otherwise the empty state offers the read.
  await click_text(session, "button", "Read reviews");
  await wait_while_working(program, "the reviews drawn", async () =>
    (await session.execute('return document.querySelectorAll(".rv-card").length;')) > 0 ? true : undefined,
  );
  step(`big: rounds of ${READS.length} big reads (the first with a ${TEXT_MIB} MiB text too) with ${IDLE_GAP_MS / 1000} s idle gaps for ${RUN_MS / 1000} s`);
  await rounds_with_gaps(session, program, { methods: READS, first_too: [TEXT_READ], check: check_big_answers, since });
  await still_answers(session, program, "big: at the end");
}

async function slow_reads_case({ program, session, step }) {
  const since = Date.now();
  step("slow: \"Import apps\" pressed while the first read, 8 s a folder, runs");
  await import_demo_store_apps(session, ["Word Garden", "Moon Maps"]);
  assert_running(program, "slow: after the import");
  step(`slow: reads answered across ${IDLE_GAP_MS / 1000} s idle gaps for ${RUN_MS / 1000} s`);
  const check = (answers, round) => {
    for (const answer of answers) assert.equal(answer.ok, true, `round ${round}: ${JSON.stringify(answer)}`);
  };
  await rounds_with_gaps(session, program, { methods: ["reviews.list", "play.status", "apple.status"], check, since });
  const portfolio = await invoke_in_page(session, "portfolio_status", {});
  assert.equal(portfolio.ok, true, JSON.stringify(portfolio.value));
  await still_answers(session, program, "slow: at the end");
}

/** A second program of the run on a demo workspace of its own, booted and linked. */
async function start_second(options, env) {
  const profile = make_profile();
  use_demo_workspace(profile);
  Object.assign(profile.env, env);
  const program = await start_program(options.program, profile);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  await link_demo_accounts(session);
  return { profile, program, session };
}

await run_smoke("big_answers", { limit_ms: 720_000, demo: true }, async ({ options, profile, step, start }) => {
  Object.assign(profile.env, BIG_ANSWERS);
  const big = await start({ link_accounts: true });
  const slow = await start_second(options, SLOW_READS);
  try {
    await Promise.all([big_answers_case({ ...big, step }), slow_reads_case({ ...slow, step })]);
    await stop_cleanly(big.program, big.session);
    await stop_cleanly(slow.program, slow.session);
  } finally {
    slow.profile.remove();
  }
});
