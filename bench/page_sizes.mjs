// The main page at a popular studio's sizes, in the engine the program ships with (WebKitGTK),
// on the real program under Xvfb, driven through WebDriver. Per run and case, a program of its own
// on the demo workspace (folders linked to their accounts) with the stand-in's big switches:
//
// - lists: every read's lists at --lists elements (FERROQUILL_SIM_BIG_LISTS; Star Run's reviews
//   among them), every store read once ("Read the stores"), then each of Star Run's tabs in the
//   page's order, twice: first visit, then again with the answer kept. Then the reviews inbox:
//   the cost of one j press (key to the frame after it), and how long and how many moves the list
//   keeps moving after a j held for --hold-ms (the display server's key repeat) is let go.
// - reviews: the same reads, then only the Reviews tab (first visit and kept) and the inbox's keys.
// - apps: every store key with --store-apps apps without a folder (FERROQUILL_SIM_STORE_APPS),
//   imported with "Import apps": the portfolio's cards and table, and Settings (its pairing table
//   lists every app without a folder), each reached by the user's click.
// - reading: as apps, then the portfolio's table while the read of everything that follows the
//   import runs in the background (the side bar's read line shows its bar): how long it ran, the
//   longest time without a frame while it ran and the median of the looks every LOOK_EVERY_MS,
//   and how long after the import the page first settled; the looks stop after --reading-limit-s
//   (a run on an old build may read for most of an hour), and a minute's figures are told as it ends.
//
// - switches: as apps, then Settings over the pairing table and --switches language switches by the
//   user's click (Turkish, English, ...), each once the page settled after the last.
//
// --rounds walks the lists case's tabs that many times (the first round the first visits, the second
// the kept ones; past it only the memory is told). After every round and switch the web process's
// memory is told with what the page keeps (page_keeps.mjs): the elements in the document, the
// listeners on the window and the document, the observers never disconnected, the intervals never
// cleared and the object URLs never revoked.
//
// For every move: the time from the click to the first frame that shows its target, the longest
// time the page then gave no frame until it had been quiet for QUIET_MS (a requestAnimationFrame
// logger in the page), and the proportional and resident memory of the main page's web process.
// Medians of --runs runs; the result is printed as a markdown table with an empty "after" column.
//
// For every move also: when it first showed without a loading placeholder ("complete"), and how
// many elements the content then holds. --apps names the apps whose tabs the lists case walks (a
// store-only one is imported first); --tabs walks only the sections and views it names (a section
// by its id without "tab-", a view by its name; a view only within a section named too): the Store
// section's click shows Listings on the first visit, its view's click on the kept one.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" node bench/page_sizes.mjs --program PATH --driver PATH \
//     [--runs 3] [--lists 5000] [--store-apps 500] [--cases lists,reviews,apps,reading,switches] [--apps "Star Run,Moon Maps"]
//     [--tabs "store,Listings,Store art"] [--rounds 6] [--switches 50] [--json FILE]
import { readFileSync, writeFileSync } from "node:fs";
import http from "node:http";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import { each_tab, go_to_app, go_to_layout, go_to_place, go_to_section, go_to_view, move_complete, move_drawn, section_ids, section_views, stores_read } from "../tests/smoke/app_walk.mjs";
import { INSTALL_FRAME_WATCH, TAKE_LONGEST_GAP } from "../tests/smoke/frame_watch.mjs";
import {
  connect_driver,
  focus_window,
  import_demo_store_apps,
  link_demo_accounts,
  main_window,
  make_profile,
  press_keys,
  start_program,
  stop_all,
  stop_program,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
  xdotool,
} from "../tests/smoke/program_harness.mjs";
import { cpu_seconds_of } from "../tests/smoke/processes.mjs";
import { switch_language, switch_language_of } from "./language_switch.mjs";
import { INSTALL_KEEPS_WATCH, TAKE_KEEPS } from "./page_keeps.mjs";
import { main_web_memory } from "./web_memory.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    driver: { type: "string" },
    runs: { type: "string", default: "3" },
    lists: { type: "string", default: "5000" },
    "store-apps": { type: "string", default: "500" },
    "hold-ms": { type: "string", default: "2000" },
    "reading-limit-s": { type: "string", default: "3600" },
    cases: { type: "string", default: "lists,apps" },
    apps: { type: "string", default: "Star Run" },
    rounds: { type: "string", default: "2" },
    switches: { type: "string", default: "50" },
    tabs: { type: "string" },
    json: { type: "string" },
  },
});
for (const name of ["program", "driver"]) if (!options[name]) throw new Error(`--${name} is required`);

// A page frozen for minutes is what this measures: its scripts may wait that long for an answer.
const SCRIPT_LIMIT_MS = 600_000;
// The page counts as settled once it gave frames without a gap over QUIET_GAP_MS for QUIET_MS.
const QUIET_MS = 3_000;
const QUIET_GAP_MS = 200;
const LOOK_EVERY_MS = 500;
const JK_PRESSES = 15;
const HOST_REST_MS = 5_000;
const HOST_REST_CPU_S = 0.05;
const HOST_REST_LIMIT_MS = 120_000;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

/**
 * Runs a script in the page, waiting as long as a frozen page may need: node's fetch gives up on
 * an answer whose headers take over 300 s, so the request goes through node:http.
 */
function execute(session, script, args = []) {
  const body = JSON.stringify({ script, args });
  return new Promise((resolve, reject) => {
    const request = http.request(
      `${session.base}/session/${session.id}/execute/sync`,
      { method: "POST", headers: { "content-type": "application/json", "content-length": Buffer.byteLength(body) }, timeout: SCRIPT_LIMIT_MS },
      (response) => {
        const chunks = [];
        response.on("data", (chunk) => chunks.push(chunk));
        response.on("end", () => {
          const answer = JSON.parse(Buffer.concat(chunks).toString("utf8"));
          if (response.statusCode === 200) resolve(answer.value);
          else reject(new Error(`execute: ${answer?.value?.error}: ${answer?.value?.message}`));
        });
      },
    );
    request.on("timeout", () => request.destroy(new Error(`the page gave no answer within ${SCRIPT_LIMIT_MS / 1000} s`)));
    request.on("error", reject);
    request.end(body);
  });
}

/** Resident memory (MiB) of the host process: the program itself, without its web or tool processes. */
function host_rss_mib(program) {
  const line = readFileSync(`/proc/${program.child.pid}/status`, "utf8").split("\n").find((each) => each.startsWith("VmRSS:"));
  return Number(line.split(/\s+/)[1]) / 1024;
}

/**
 * The host's resident memory once it is at rest: its CPU time grew by under HOST_REST_CPU_S over
 * HOST_REST_MS (the answers of the walk passed on, nothing read), or after HOST_REST_LIMIT_MS.
 */
async function host_rss_at_rest(program) {
  const cpu = () => cpu_seconds_of(program.child.pid);
  let mark = { at: Date.now(), cpu: cpu() };
  const limit_at = Date.now() + HOST_REST_LIMIT_MS;
  while (Date.now() < limit_at) {
    await sleep(LOOK_EVERY_MS);
    const now = { at: Date.now(), cpu: cpu() };
    if (now.cpu - mark.cpu >= HOST_REST_CPU_S) mark = now;
    else if (now.at - mark.at >= HOST_REST_MS) break;
  }
  return host_rss_mib(program);
}

/** Waits until the page gave frames with no gap over QUIET_GAP_MS for QUIET_MS; answers the longest gap seen. */
async function settle(session) {
  let longest = 0;
  let quiet_since = Date.now();
  while (Date.now() - quiet_since < QUIET_MS) {
    await sleep(LOOK_EVERY_MS);
    const gap = await execute(session, TAKE_LONGEST_GAP);
    longest = Math.max(longest, gap);
    if (gap > QUIET_GAP_MS) quiet_since = Date.now();
  }
  return longest;
}

/** Makes the move, waits for its target and for the page to settle; answers the move's figures. */
async function measure(program, session, make_move) {
  await settle(session);
  // The settled page's last look started the gap count afresh.
  await make_move();
  const { name, drawn_ms } = await move_drawn((script) => execute(session, script), SCRIPT_LIMIT_MS);
  const gap_ms = await settle(session);
  const complete_ms = await move_complete((script) => execute(session, script));
  const elements = await execute(session, 'return document.querySelectorAll("#content *").length;');
  return { name, drawn_ms, complete_ms, gap_ms, elements, ...web_memory_figures(program) };
}

/** Keeps a move's figures, and tells them at once: a long run shows its progress. */
function record(figures, entry) {
  figures.push(entry);
  console.error(JSON.stringify(entry));
}

async function start_case(env) {
  const profile = make_profile();
  use_demo_workspace(profile);
  Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0", ...env });
  const program = await start_program(options.program, profile);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  const host_start_mib = host_rss_mib(program);
  await link_demo_accounts(session);
  return { profile, program, session, host_start_mib };
}

async function end_case({ profile, program, session }) {
  await session.close().catch(() => undefined);
  await stop_program(program, 30_000);
  profile.remove();
}

// Every j press noted in the page: when it came and when the frame after its handling ended; and
// when the inbox's selection moved.
const WATCH_KEYS = `
  if (window.__fq_keys) return;
  const keys = (window.__fq_keys = []);
  const moves = (window.__fq_moves = []);
  new MutationObserver((changes) => moves.push(performance.timeOrigin + performance.now())).observe(document.body, {
    subtree: true,
    attributeFilter: ["aria-activedescendant"],
  });
  window.addEventListener("keydown", (event) => {
    if (event.key !== "j") return;
    const press = { at: performance.timeOrigin + performance.now(), cost: null, ended: null };
    keys.push(press);
    requestAnimationFrame(() => {
      const after = new MessageChannel();
      after.port1.onmessage = () => {
        press.ended = performance.timeOrigin + performance.now();
        press.cost = press.ended - press.at;
      };
      after.port2.postMessage(0);
    });
  }, true);`;

/**
 * Star Run's Reviews tab by the user's clicks: the Players section, then its Reviews view unless the
 * section showed it. Answers the figures of the move that showed the tab.
 */
async function show_reviews(program, session) {
  const section = await measure(program, session, () => go_to_section(session, "tab-players"));
  const views = await section_views(session);
  const reviews = views.findIndex((view) => view.name === "Reviews");
  return views[reviews].shown ? section : measure(program, session, () => go_to_view(session, reviews));
}

/** The reviews inbox on show: one j press's cost (median), and how long a held j keeps moving after release. */
async function inbox_keys(program, session) {
  await execute(session, WATCH_KEYS);
  const main = await main_window();
  const pressed = () => execute(session, "return window.__fq_keys.filter((each) => each.cost !== null).length;");
  for (let press = 1; press <= JK_PRESSES; press += 1) {
    press_keys(main, "j");
    await wait_for("the j press's frame", async () => ((await pressed()) >= press ? true : undefined), SCRIPT_LIMIT_MS);
  }
  const costs = await execute(session, "return window.__fq_keys.splice(0).map((each) => each.cost);");
  await settle(session);
  // Held as a person holds it: the display server repeats the press until the key comes up.
  focus_window(main);
  xdotool("keydown", "j");
  await sleep(Number(options["hold-ms"]));
  xdotool("keyup", "j");
  const released = Date.now();
  const last_move = () => execute(session, "return window.__fq_moves.length === 0 ? 0 : window.__fq_moves[window.__fq_moves.length - 1];");
  await wait_for("the inbox to stop moving", async () => (Date.now() - Math.max(released, await last_move()) > QUIET_MS ? true : undefined), SCRIPT_LIMIT_MS, LOOK_EVERY_MS);
  const after = await execute(session, "return window.__fq_moves.filter((each) => each > arguments[0]);", [released]);
  return { jk_press_ms: median(costs), hold_after_release_ms: Math.max(0, ...after.map((each) => each - released)), hold_moves_after_release: after.length };
}

const wanted_tabs = options.tabs ? new Set(options.tabs.split(",")) : null;
const DEMO_FOLDER_APPS = new Set(["Star Run", "Word Garden"]);

async function lists_case(figures) {
  const run = await start_case({ FERROQUILL_SIM_BIG_LISTS: options.lists });
  try {
    const { program, session } = run;
    const host_start_mib = run.host_start_mib;
    const apps = options.apps.split(",");
    const store_only = apps.filter((app) => !DEMO_FOLDER_APPS.has(app));
    if (store_only.length > 0) await import_demo_store_apps(session, store_only);
    await stores_read((script) => execute(session, script), SCRIPT_LIMIT_MS);
    await execute(session, INSTALL_FRAME_WATCH);
    await execute(session, INSTALL_KEEPS_WATCH);
    record_keeps(figures, "Web process, every store read", program, await execute(session, TAKE_KEEPS));
    for (let round = 1; round <= Number(options.rounds); round += 1) {
      // Past the second round only the memory is told: the moves' times are those of the kept visit.
      const visit = round === 1 ? "first" : "kept";
      for (const app of apps) {
        const note = (result) => round <= 2 && record(figures, { what: `${app} ${result.name} (${visit})`, ...result });
        if (round === 1 || apps.length > 1) note(await measure(program, session, () => go_to_app(session, app)));
        await each_tab(session, async (move) => note(await measure(program, session, move)), wanted_tabs);
      }
      record_keeps(figures, `Web process, after round ${round}`, program, await execute(session, TAKE_KEEPS));
    }
    if (apps.includes("Star Run") && (wanted_tabs === null || wanted_tabs.has("Reviews"))) {
      await go_to_app(session, "Star Run");
      await show_reviews(program, session);
      record_keys(figures, await inbox_keys(program, session));
    }
    record_host(figures, host_start_mib, host_rss_mib(program), await host_rss_at_rest(program));
  } finally {
    await end_case(run);
  }
}

// The web process's memory at a mark of a long run, with what the page keeps then (see page_keeps.mjs).
function record_keeps(figures, what, program, keeps) {
  record(figures, { what, ...web_memory_figures(program), elements: keeps.elements, keeps });
}

function web_memory_figures(program) {
  const memory = main_web_memory(program.child.pid);
  return { pss_mib: memory.pss, rss_mib: memory.rss };
}

// The host's own resident memory: once the main page had booted, right after the walk, and once
// the host came to rest after it.
function record_host(figures, start_mib, after_walk_mib, at_rest_mib) {
  record(figures, { what: "Host RSS, the page booted", host_mib: start_mib });
  record(figures, { what: "Host RSS, after the walk", host_mib: after_walk_mib });
  record(figures, { what: "Host RSS, at rest after the walk", host_mib: at_rest_mib });
}

function record_keys(figures, keys) {
  record(figures, { what: `Reviews inbox, one j press (${options.lists} reviews)`, drawn_ms: keys.jk_press_ms });
  record(figures, { what: "Reviews inbox, held j: moving after release", drawn_ms: keys.hold_after_release_ms });
  record(figures, { what: "Reviews inbox, held j: moves after release", moves: keys.hold_moves_after_release });
}

// The Reviews tab and its keys alone, as in `lists` (every store read first), without the other
// tabs: the first visit, a visit with the answer kept (back from the app's first section), the keys.
async function reviews_case(figures) {
  const run = await start_case({ FERROQUILL_SIM_BIG_LISTS: options.lists });
  try {
    const { program, session } = run;
    await stores_read((script) => execute(session, script), SCRIPT_LIMIT_MS);
    await execute(session, INSTALL_FRAME_WATCH);
    await measure(program, session, () => go_to_app(session, "Star Run"));
    const [elsewhere] = await section_ids(session);
    for (const visit of ["first", "kept"]) {
      if (visit === "kept") await measure(program, session, () => go_to_section(session, elsewhere));
      record(figures, { what: `Star Run Reviews (${visit})`, ...(await show_reviews(program, session)) });
    }
    record_keys(figures, await inbox_keys(program, session));
  } finally {
    await end_case(run);
  }
}

// A start with --store-apps apps a store key, imported, the frames watched from then on.
async function start_with_store_apps() {
  const run = await start_case({ FERROQUILL_SIM_STORE_APPS: options["store-apps"] });
  try {
    await import_demo_store_apps(run.session, ["Word Garden", "Moon Maps"]);
    await execute(run.session, INSTALL_FRAME_WATCH);
    return run;
  } catch (error) {
    await end_case(run);
    throw error;
  }
}

async function apps_case(figures) {
  const run = await start_with_store_apps();
  try {
    const { program, session } = run;
    const rows = async () => execute(session, 'return Number(document.querySelector(".set-pair-table")?.getAttribute("aria-rowcount") ?? 1) - 1;');
    const note = (what, result) => record(figures, { what, ...result });
    for (const visit of ["first", "kept"]) {
      const settings = await measure(program, session, () => go_to_place(session, "settings", ".set-pair-table"));
      note(`Settings, ${await rows()} pairing rows (${visit})`, settings);
      note(`Portfolio cards (${visit})`, await measure(program, session, () => go_to_place(session, "portfolio", ".pf-card")));
      note(`Portfolio table (${visit})`, await measure(program, session, () => go_to_layout(session, "Table", ".pf-row")));
      await measure(program, session, () => go_to_layout(session, "Cards", ".pf-card"));
    }
  } finally {
    await end_case(run);
  }
}

// The switches whose figures the table tells; every switch's go to the progress lines.
const told_switch = (switch_number) => switch_number === 1 || switch_number % 10 === 0;

// Settings over the pairing table of the apps case, then --switches language switches by the
// user's click (Turkish, English, ...), each once the page settled after the last: the web
// process's memory and what the page keeps after each.
async function switches_case(figures) {
  const run = await start_with_store_apps();
  try {
    const { program, session } = run;
    await execute(session, INSTALL_KEEPS_WATCH);
    await measure(program, session, () => go_to_place(session, "settings", ".set-pair-table"));
    record_keeps(figures, "Settings, before the switches", program, await execute(session, TAKE_KEEPS));
    for (let switch_number = 1; switch_number <= Number(options.switches); switch_number += 1) {
      const language = switch_language_of(switch_number);
      await switch_language(session, (script) => execute(session, script), language, SCRIPT_LIMIT_MS);
      const gap_ms = await settle(session);
      const what = `Language switch ${switch_number} (to ${language})`;
      const entry = { what, gap_ms, ...web_memory_figures(program), keeps: await execute(session, TAKE_KEEPS) };
      if (told_switch(switch_number)) record(figures, entry);
      else console.error(JSON.stringify(entry));
    }
  } finally {
    await end_case(run);
  }
}

const READING = 'return document.querySelector(".reader-bar") !== null;';
// The read of everything starts once the imported apps are listed; without one by then, none comes.
const READING_START_LIMIT_MS = 60_000;

async function reading_case(figures) {
  const run = await start_case({ FERROQUILL_SIM_STORE_APPS: options["store-apps"] });
  try {
    const { session } = run;
    await import_demo_store_apps(session, ["Word Garden", "Moon Maps"]);
    const imported = Date.now();
    await execute(session, INSTALL_FRAME_WATCH);
    await go_to_place(session, "portfolio", ".pf-card");
    await move_drawn((script) => execute(session, script), SCRIPT_LIMIT_MS);
    await go_to_layout(session, "Table", ".pf-row");
    await move_drawn((script) => execute(session, script), SCRIPT_LIMIT_MS);
    const gaps_while_reading = [];
    let last_reading = null;
    let settled = null;
    let quiet_since = Date.now();
    let minute_gaps = [];
    let minute_from = Date.now();
    const limit_at = imported + Number(options["reading-limit-s"]) * 1000;
    for (;;) {
      await sleep(LOOK_EVERY_MS);
      const reading = await execute(session, READING);
      const gap = await execute(session, TAKE_LONGEST_GAP);
      if (reading) {
        last_reading = Date.now();
        gaps_while_reading.push(gap);
      }
      minute_gaps.push(gap);
      if (Date.now() - minute_from >= 60_000) {
        console.error(JSON.stringify({ minute: Math.round((Date.now() - imported) / 60_000), reading, longest_gap_ms: Math.max(...minute_gaps), median_look_gap_ms: median(minute_gaps) }));
        minute_gaps = [];
        minute_from = Date.now();
      }
      if (gap > QUIET_GAP_MS) quiet_since = Date.now();
      const quiet = Date.now() - quiet_since >= QUIET_MS;
      if (quiet) settled ??= Date.now();
      const reads_over = !reading && (last_reading !== null || Date.now() - imported > READING_START_LIMIT_MS);
      if ((reads_over && quiet) || Date.now() > limit_at) break;
    }
    record(figures, {
      what: "Portfolio table while the import's reads run",
      reads_ms: last_reading === null ? 0 : last_reading - imported,
      reads_still_running: last_reading !== null && Date.now() - last_reading < QUIET_MS,
      gap_ms: Math.max(0, ...gaps_while_reading),
      median_look_gap_ms: gaps_while_reading.length === 0 ? 0 : median(gaps_while_reading),
      looks: gaps_while_reading.length,
      looks_over_200_ms: gaps_while_reading.filter((gap) => gap > QUIET_GAP_MS).length,
      // As the other cases' moves wait for it: the first 3 s without a gap over 200 ms, reads or not.
      settled_ms: settled === null ? null : settled - imported,
    });
  } finally {
    await end_case(run);
  }
}

const CASES = { lists: lists_case, reviews: reviews_case, apps: apps_case, reading: reading_case, switches: switches_case };
const runs = [];
try {
  for (let run = 1; run <= Number(options.runs); run += 1) {
    const figures = [];
    for (const name of options.cases.split(",")) {
      const started = Date.now();
      await CASES[name](figures);
      console.error(`run ${run}, ${name}: ${Math.round((Date.now() - started) / 1000)} s`);
    }
    runs.push(figures);
  }
} finally {
  stop_all();
}
if (options.json) writeFileSync(options.json, JSON.stringify(runs, null, 1));

// One line per move, in the first run's order; each figure the median over the runs that had it.
const whats = runs[0].filter((each) => each.host_mib === undefined && each.keeps === undefined).map((each) => each.what);
const keeps_whats = runs[0].filter((each) => each.keeps !== undefined).map((each) => each.what);
const host_whats = runs[0].filter((each) => each.host_mib !== undefined).map((each) => each.what);
const cell = (what, key, unit) => {
  const values = runs.map((figures) => figures.find((each) => each.what === what)?.[key]).filter((value) => typeof value === "number");
  return values.length === 0 ? "" : `${Math.round(median(values)).toLocaleString("en-US")} ${unit}`.trim();
};
console.log(`Medians of ${runs.length} run(s); lists at ${options.lists}, ${options["store-apps"]} apps without a folder a store key.\n`);
if (whats.length > 0) {
  console.log("| move | route to drawn | complete | longest without a frame | elements | web process PSS / RSS | after |");
  console.log("|---|---|---|---|---|---|---|");
}
for (const what of whats) {
  const memory = cell(what, "pss_mib", "MiB") && `${cell(what, "pss_mib", "MiB")} / ${cell(what, "rss_mib", "MiB")}`;
  console.log(`| ${what} | ${cell(what, "drawn_ms", "ms") || cell(what, "moves", "moves")} | ${cell(what, "complete_ms", "ms")} | ${cell(what, "gap_ms", "ms")} | ${cell(what, "elements", "")} | ${memory} | |`);
}
if (keeps_whats.length > 0) {
  // What the page keeps, from the first run: counts, not sizes, so a median would hide which run grew.
  console.log("\n| mark | web process PSS / RSS | elements | listeners on the page (first run) | observers, intervals, object URLs (first run) |\n|---|---|---|---|---|");
  for (const what of keeps_whats) {
    const { keeps } = runs[0].find((each) => each.what === what);
    const observers = Object.values(keeps.observers).reduce((sum, count) => sum + count, 0);
    console.log(`| ${what} | ${cell(what, "pss_mib", "MiB")} / ${cell(what, "rss_mib", "MiB")} | ${keeps.elements} | ${keeps.listener_count} | ${observers}, ${keeps.intervals}, ${keeps.object_urls} |`);
  }
}
if (host_whats.length > 0) {
  console.log("\n| host process | RSS |\n|---|---|");
  for (const what of host_whats) console.log(`| ${what.replace("Host RSS, ", "")} | ${cell(what, "host_mib", "MiB")} |`);
}
