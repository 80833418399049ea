// Screens of the real program over answers of a popular app's size, under Xvfb: the app screen's
// growth and app info tabs with the stand-in's lists grown to 5,000 elements, the settings screen
// with store-only apps by the hundred on each store key (its pairing table), and the portfolio's
// table and cards with store-only apps by the thousand.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" node bench/screen_visits.mjs --program PATH --driver PATH
//     [--cases tabs,settings,portfolio] [--lists 5000] [--pairing 500] [--portfolio 1000]
//
// Each visit is timed inside the page, on its own clock: from the click that routes to the screen
// to the animation frame after the one that first showed it drawn (no loading placeholder left in
// it), and the longest gap between two animation frames from the click until the page has kept
// drawing for 3 s after that: the longest time the page answered nothing. A tab is visited twice:
// the second time its answers are already kept. Store-only apps are made by importing the demo
// accounts' app lists once and growing the saved lists in the read cache before the timed start.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { parseArgs } from "node:util";
import {
  READ_LIMIT_MS,
  click_when_there,
  connect_driver,
  import_demo_store_apps,
  invoke_in_page,
  link_demo_accounts,
  make_profile,
  start_program,
  stop_all,
  stop_cleanly,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
} from "../tests/smoke/program_harness.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    driver: { type: "string" },
    cases: { type: "string", default: "tabs,settings,portfolio" },
    tabs: { type: "string", default: "growth,appinfo" },
    lists: { type: "string", default: "5000" },
    pairing: { type: "string", default: "500" },
    portfolio: { type: "string", default: "1000" },
  },
});
const CASES = options.cases.split(",");
// How long the page has to keep drawing after the screen was drawn before a visit ends.
const SETTLE_MS = 3_000;

/**
 * Starts logging the page's animation frames, then clicks `click` (a CSS selector, with the
 * button's text when `text` is given). The screen is drawn once the app screen shows `tab` with no
 * loading placeholder in it, or once `shown` (a CSS selector) matches.
 */
function start_visit(session, { click, text = null, tab = null, shown = null }) {
  return session.execute(
    `const [selector, text, tab, shown] = arguments;
     const is_drawn = () => {
       if (shown !== null) return document.querySelector(shown) !== null;
       const panel = document.querySelector(".app-tabpanel");
       return panel !== null && panel.dataset.tab === tab && panel.firstElementChild !== null && panel.querySelector(".skeleton") === null;
     };
     const target = [...document.querySelectorAll(selector)].find((each) => text === null || each.textContent.trim() === text);
     if (!target) return false;
     const visit = { start: performance.now(), frames: [], seen: null, drawn: null, stop: false };
     window.__visit = visit;
     const tick = () => {
       const now = performance.now();
       visit.frames.push(now);
       if (visit.seen !== null && visit.drawn === null) visit.drawn = now;
       if (visit.seen === null && is_drawn()) visit.seen = now;
       if (!visit.stop) requestAnimationFrame(tick);
     };
     requestAnimationFrame(tick);
     target.click();
     return true;`,
    [click, text, tab, shown],
  );
}

/** Waits until the visit drew its screen and kept drawing for SETTLE_MS; answers its figures. */
async function end_visit(session, what) {
  const visit = await wait_for(
    `${what} drawn and settled`,
    async () => {
      const state = await session.execute(
        `const visit = window.__visit;
         const last = visit.frames.at(-1) ?? visit.start;
         if (visit.drawn === null || last - visit.drawn < arguments[0]) return null;
         visit.stop = true;
         let longest = (visit.frames[0] ?? last) - visit.start;
         for (let n = 1; n < visit.frames.length; n++) longest = Math.max(longest, visit.frames[n] - visit.frames[n - 1]);
         return { drawn: visit.drawn - visit.start, longest };`,
        [SETTLE_MS],
      );
      return state ?? undefined;
    },
    READ_LIMIT_MS,
    250,
  );
  console.log(`| ${what} | ${visit.drawn.toFixed(0)} ms | ${visit.longest.toFixed(0)} ms |`);
  return visit;
}

/** Waits until no frame gap over 100 ms came for 2 s: the work of the screen before is done. */
async function quiet(session) {
  await session.execute(
    `window.__quiet = { last: performance.now(), since: performance.now() };
     const tick = () => {
       const now = performance.now();
       if (now - window.__quiet.last > 100) window.__quiet.since = now;
       window.__quiet.last = now;
       if (now - window.__quiet.since < 2000) requestAnimationFrame(tick);
       else window.__quiet.done = true;
     };
     requestAnimationFrame(tick);`,
  );
  await wait_for("the page to go quiet", async () => ((await session.execute("return window.__quiet.done === true;")) ? true : undefined), READ_LIMIT_MS, 250);
}

async function open_section(session, app_name, section_label) {
  await click_when_there(session, ".side-app-name", app_name);
  await click_when_there(session, ".app-section-strip [role=tab] .tab-label", section_label);
}

async function visit_tab(session, tab, label, away, away_label, what) {
  await click_when_there(session, ".section-view", away_label);
  await wait_for(`the tab ${away}`, async () => ((await session.execute('return document.querySelector(".app-tabpanel")?.dataset.tab;')) === away ? true : undefined));
  await quiet(session);
  if (!(await start_visit(session, { click: ".section-view", text: label, tab }))) throw new Error(`no view ${label}`);
  return end_visit(session, what);
}

async function start(profile) {
  const program = await start_program(options.program, profile, []);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  return { program, session };
}

async function tabs_case() {
  const profile = make_profile();
  try {
    use_demo_workspace(profile, { linked: true });
    Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0", FERROQUILL_SIM_BIG_LISTS: options.lists });
    const { program, session } = await start(profile);
    await link_demo_accounts(session);
    const tabs = options.tabs.split(",");
    if (tabs.includes("growth")) await open_section(session, "Star Run", "Health");
    for (const visit of tabs.includes("growth") ? ["first", "second"] : []) {
      await visit_tab(session, "growth", "Growth", "tools", "More tools", `growth, ${visit} visit, lists of ${options.lists}`);
    }
    if (tabs.includes("appinfo")) await open_section(session, "Star Run", "Store page");
    for (const visit of tabs.includes("appinfo") ? ["first", "second"] : []) {
      await visit_tab(session, "appinfo", "App info", "art", "Store art", `app info, ${visit} visit, lists of ${options.lists}`);
    }
    const since = performance.now();
    const info = await invoke_in_page(session, "app_info");
    console.log(`app_info answered ${info.ok} in ${(performance.now() - since).toFixed(0)} ms`);
    await stop_cleanly(program, session);
  } finally {
    profile.remove();
  }
}

/**
 * The demo accounts' app lists, imported once, then grown in the read cache to `count` apps each,
 * none of which pairs by itself.
 */
async function with_store_apps(profile, count) {
  use_demo_workspace(profile, { linked: true });
  Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0" });
  {
    const { program, session } = await start(profile);
    await link_demo_accounts(session);
    await import_demo_store_apps(session, ["Word Garden", "Moon Maps"]);
    await stop_cleanly(program, session);
  }
  const database = join(profile.data_folder, "cache.sqlite");
  execFileSync("python3", ["-c", GROW_STORE_APPS, database, String(count)]);
}

// Every saved app list of an account grows to COUNT apps: copies of its first app with ids and
// names of their own, the App Store's and Google Play's names apart so no two pair by name.
const GROW_STORE_APPS = `
import json, sqlite3, sys
database, count = sys.argv[1], int(sys.argv[2])
connection = sqlite3.connect(database)
rows = connection.execute("SELECT key, value FROM reads WHERE method = 'apps.list'").fetchall()
for key, text in rows:
    value = json.loads(text)
    holder = value.get("value", value) if isinstance(value.get("value"), dict) else value
    apps = holder.get("apps") or []
    if not apps:
        continue
    model = apps[0]
    grown = []
    for n in range(count):
        app = dict(model)
        if app.get("store") == "ios":
            app.update(id=str(7100000000 + n), bundleId=f"com.ledgerworks.tally{n}", name=f"Tally Sheet {n}", sku=f"TALLY{n}")
        else:
            app.update(id=f"org.pixelfarm.quest{n}", bundleId=f"org.pixelfarm.quest{n}", name=f"Pixel Quest {n}")
        grown.append(app)
    holder["apps"] = grown
    connection.execute("UPDATE reads SET value = ? WHERE key = ?", (json.dumps(value), key))
connection.commit()
`;

const place = (screen) => ({ click: `.side-place[data-screen=${screen}]` });

async function settings_case() {
  const profile = make_profile();
  try {
    await with_store_apps(profile, Number(options.pairing));
    const { program, session } = await start(profile);
    await wait_for("the store-only apps", async () => ((await session.execute('return document.querySelectorAll(".side-app-name").length;')) > 10 ? true : undefined), READ_LIMIT_MS, 250);
    await quiet(session);
    for (const visit of ["first", "second"]) {
      if (!(await start_visit(session, { ...place("settings"), shown: ".set-pair-table tbody tr[data-key]" }))) throw new Error("no link to the settings");
      await end_visit(session, `settings, ${visit} visit, ${options.pairing} store-only apps on each key`);
      await session.execute('document.querySelector(".side-place[data-screen=portfolio]").click();');
      await quiet(session);
    }
    await stop_cleanly(program, session);
  } finally {
    profile.remove();
  }
}

async function portfolio_case() {
  const profile = make_profile();
  try {
    await with_store_apps(profile, Number(options.portfolio));
    const { program, session } = await start(profile);
    await wait_for("the store-only apps", async () => ((await session.execute('return document.querySelectorAll(".side-app-name").length;')) > 10 ? true : undefined), READ_LIMIT_MS, 250);
    await quiet(session);
    const count = await session.execute("return document.querySelectorAll('.side-app-name').length;");
    console.log(`apps in the side bar: ${count}`);
    for (const layout of ["Table", "Cards"]) {
      await session.execute('document.querySelector(".side-place[data-screen=settings]").click();');
      await quiet(session);
      if (!(await start_visit(session, { ...place("portfolio"), shown: ".pf-card, .pf-table tbody tr" }))) throw new Error("no link to the portfolio");
      await end_visit(session, `portfolio (${layout.toLowerCase()} chosen next), ${options.portfolio} store-only apps on each key`);
      await click_when_there(session, ".seg-btn", layout);
      await quiet(session);
    }
    await stop_cleanly(program, session);
  } finally {
    profile.remove();
  }
}

try {
  console.log("| visit | drawn | longest frame gap |\n|---|---|---|");
  if (CASES.includes("tabs")) await tabs_case();
  if (CASES.includes("settings")) await settings_case();
  if (CASES.includes("portfolio")) await portfolio_case();
} finally {
  stop_all();
}
