// Star Run's tabs in the real program when every list of every tool answer holds 5,000 elements
// (the stand-in's FERROQUILL_SIM_BIG_LISTS), under Xvfb: per tab, the time from the click that opens
// it to the first frame that shows its content, the longest gap between two frames from the click
// until the page rests, and the web view's memory; on a first visit (the read included) and on a
// second (the answer kept). Then the reviews inbox's keys: what a j or k press costs to its next
// frame, and how long the selection goes on moving after a held j is let go.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" node bench/big_tabs.mjs --program build/bench/ferroquill-desktop --driver /usr/bin/WebKitWebDriver [--size 5000] [--hold-ms 1300]
//
// Frames are counted by a requestAnimationFrame loop in the page: a gap between two of its calls is
// time the page took no input and drew nothing.
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import {
  click_when_there,
  connect_driver,
  focus_window,
  link_demo_accounts,
  main_window,
  make_profile,
  memory_of_tree,
  start_program,
  stop_all,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
  xdotool,
} from "../tests/smoke/program_harness.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    driver: { type: "string" },
    size: { type: "string", default: "5000" },
    "hold-ms": { type: "string", default: "1300" },
    tabs: { type: "string", default: "listings,catalog,reviews,games" },
    presses: { type: "string", default: "20" },
  },
});
if (!options.program || !options.driver) throw new Error("--program and --driver are required");

// Each tab: its section's label, its own label among the section's views, and what shows it drawn
// (every one of the selectors).
const TABS = [
  { tab: "listings", section: "Store page", view: "Listings", drawn: [".ls-langs .ls-lang", ".ls-pages .ls-page"] },
  { tab: "catalog", section: "Revenue", view: "Catalog", drawn: [".parity-matrix .parity-item"] },
  { tab: "reviews", section: "Players", view: "Reviews", drawn: [".rv-inbox .rv-card"] },
  { tab: "games", section: "Players", view: "Game services", drawn: [".games-items tbody tr"] },
];
// The page rests once it drew a frame at least this often for this long.
const REST = { gap_ms: 100, for_ms: 1500 };
const SETTLE_LIMIT_MS = 300_000;

const FRAME_LOGGER = `
  if (!window.__bench) {
    window.__bench = { frames: [], drawn_at: null, clicked_at: null, selector: null, tab: null };
    const loop = () => {
      const now = performance.now();
      const bench = window.__bench;
      bench.frames.push(now);
      if (bench.frames.length > 20000) bench.frames.splice(0, 10000);
      if (bench.selector && bench.drawn_at === null &&
          document.querySelector(".app-tabpanel")?.dataset.tab === bench.tab && bench.selector.every((each) => document.querySelector(each))) {
        bench.drawn_at = now;
      }
      requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
  }`;

/** Clicks the section, then the tab's own view once the section shows it; the clock starts at the first click. */
const OPEN_TAB = `
  const [tab, section, view, selector] = arguments;
  const bench = window.__bench;
  Object.assign(bench, { drawn_at: null, selector, tab, clicked_at: performance.now() });
  const label = [...document.querySelectorAll(".app-section-strip [role=tab] .tab-label")].find((each) => each.textContent.trim() === section);
  if (!label) return "no section " + section;
  const pick = () => {
    if (document.querySelector(".app-tabpanel")?.dataset.tab === tab) return;
    const button = [...document.querySelectorAll(".section-view")].find((each) => each.textContent.trim() === view);
    if (button) button.click();
    else setTimeout(pick, 0);
  };
  // After this script has answered: drawing the tab may hold the page longer than a request waits.
  setTimeout(() => {
    bench.clicked_at = performance.now();
    label.click();
    pick();
  }, 0);
  return "ok";`;

const REST_STATE = `
  const [gap_ms, for_ms] = arguments;
  const { frames, clicked_at, drawn_at } = window.__bench;
  const now = performance.now();
  const since = frames.filter((time) => time >= clicked_at);
  let longest = since.length > 0 ? since[0] - clicked_at : now - clicked_at;
  for (let n = 1; n < since.length; n++) longest = Math.max(longest, since[n] - since[n - 1]);
  const last = since.at(-1) ?? clicked_at;
  let resting_since = last;
  for (let n = since.length - 1; n > 0 && since[n] - since[n - 1] <= gap_ms; n--) resting_since = since[n - 1];
  return {
    drawn_ms: drawn_at === null ? null : drawn_at - clicked_at,
    longest_gap_ms: Math.max(longest, now - last),
    resting: drawn_at !== null && last - resting_since >= for_ms && now - last <= gap_ms,
    frames: since.length,
  };`;

/** Buttons that start a read a tab leaves to the user when nothing is saved yet. */
const READ_BUTTONS = ["Read reviews", "Compare with the stores"];

async function visit(session, program, { tab, section, view, drawn }, label) {
  const opened = await session.execute(OPEN_TAB, [tab, section, view, drawn]);
  if (opened !== "ok") throw new Error(opened);
  const started = Date.now();
  const state = await wait_for(
    `${label}: ${tab} drawn and resting`,
    async () => {
      const now = await session.execute(REST_STATE, [REST.gap_ms, REST.for_ms]);
      if (now.drawn_ms === null && Date.now() - started > 5_000) {
        await session.execute(
          `const found = [...document.querySelectorAll(".app-tabpanel button")].find((each) => arguments[0].includes(each.textContent.trim()) && !each.disabled);
           found?.click();`,
          [READ_BUTTONS],
        );
      }
      return now.resting ? now : undefined;
    },
    SETTLE_LIMIT_MS,
    250,
  );
  const memory = memory_of_tree(program.child.pid);
  const web = memory.per_process.filter((each) => each.name.startsWith("WebKitWebProces")).reduce((sum, each) => sum + each.pss_kib, 0);
  const counts = await session.execute(
    `return { elements: document.querySelector(".app-tabpanel")?.getElementsByTagName("*").length ?? 0 };`,
  );
  const row = {
    visit: label,
    tab,
    drawn_ms: Math.round(state.drawn_ms),
    longest_gap_ms: Math.round(state.longest_gap_ms),
    tab_elements: counts.elements,
    web_pss_mib: Math.round(web / 1024),
  };
  console.log(JSON.stringify(row));
  return row;
}

/** Each press dispatched alone, timed to the end of the frame that follows it. */
const PRESS_COSTS = `
  const [keys, done] = arguments;
  const costs = [];
  const after_frame = () => new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  }));
  (async () => {
    document.activeElement?.blur?.();
    await after_frame();
    for (const key of keys) {
      const started = performance.now();
      window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
      await after_frame();
      costs.push(performance.now() - started);
    }
    done(costs);
  })();`;

const WATCH_SELECTION = `
  window.__moves = [];
  const inbox = document.querySelector(".rv-inbox");
  window.__move_observer?.disconnect();
  window.__move_observer = new MutationObserver(() => window.__moves.push(Date.now()));
  window.__move_observer.observe(inbox, { attributes: true, attributeFilter: ["aria-activedescendant"] });
  document.activeElement?.blur?.();
  return inbox.getAttribute("aria-activedescendant");`;

const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return { median_ms: Math.round(at(0.5)), p90_ms: Math.round(at(0.9)), max_ms: Math.round(sorted.at(-1)) };
};

async function inbox_keys(session) {
  const presses = Number(options.presses);
  const down = await session.execute_async(PRESS_COSTS, [Array(presses).fill("j")]);
  const up = await session.execute_async(PRESS_COSTS, [Array(presses).fill("k")]);
  console.log(JSON.stringify({ press: "j", ...stats(down) }));
  console.log(JSON.stringify({ press: "k", ...stats(up) }));

  const window = await main_window();
  focus_window(window);
  await session.execute(WATCH_SELECTION);
  const hold_ms = Number(options["hold-ms"]);
  const pressed_at = Date.now();
  xdotool("keydown", "j");
  await sleep(hold_ms);
  xdotool("keyup", "j");
  const released_at = Date.now();
  const moves = await wait_for(
    "the selection to stand still",
    async () => {
      const moves = await session.execute("return window.__moves;");
      const last = moves.at(-1) ?? released_at;
      return Date.now() - Math.max(last, released_at) > 3_000 ? moves : undefined;
    },
    SETTLE_LIMIT_MS,
    250,
  );
  const after = moves.filter((time) => time > released_at);
  const row = {
    held_ms: released_at - pressed_at,
    moves: moves.length,
    moves_after_release: after.length,
    moved_until_ms_after_release: after.length === 0 ? 0 : after.at(-1) - released_at,
  };
  console.log(JSON.stringify(row));
}

const profile = make_profile();
try {
  use_demo_workspace(profile);
  Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0", FERROQUILL_SIM_BIG_LISTS: options.size });
  const program = await start_program(options.program, profile);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  await link_demo_accounts(session);
  await click_when_there(session, ".side-app-name", "Star Run");
  await wait_for("Star Run's sections", async () => ((await session.execute('return document.querySelectorAll(".app-section-strip [role=tab]").length;')) > 0 ? true : undefined));
  await session.execute(FRAME_LOGGER);
  const tabs = options.tabs.split(",").map((name) => TABS.find((each) => each.tab === name) ?? assert.fail(`no tab ${name}`));
  for (const label of ["first", "second"]) {
    for (const tab of tabs) await visit(session, program, tab, label);
  }
  await visit(session, program, TABS.find((each) => each.tab === "reviews"), "keys");
  await inbox_keys(session);
} finally {
  stop_all();
  profile.remove();
}
