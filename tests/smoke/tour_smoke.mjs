// A tour of every screen on the real program under Xvfb: the demo workspace with the stand-in tool,
// every place of the side bar and every tab of a folder game, a folder app and a store-only app,
// in one language and one theme (one run per look, so no run holds the others up). Each screen
// must open without a crash panel and without an error in the page log, say something from its
// first frame on, and fit the window's default size (layout_checks.mjs); a screenshot of each is
// kept as <language>-<theme>-<screen>.png. Then, at the window's narrowest, the screens that must
// fit it (the settings and an app's reviews) are seen again: nothing in them scrolls sideways and
// every control lies within reach (kept as <language>-<theme>-narrow-<screen>.png).
//
// The places and tabs are the ones the page offers at run time (its side bar, its sections and
// their views), so screens and tabs that join the page join the tour.
//
//   xvfb-run -a node tests/smoke/tour_smoke.mjs --program PATH --driver PATH --artifacts FOLDER \
//     --language en|tr --theme light|dark
import assert from "node:assert/strict";
import { copyFileSync, existsSync, readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { first_frame_faults, layout_faults, sideways_faults } from "./layout_checks.mjs";
import {
  PageLog,
  WAIT_LIMIT_MS,
  click_text,
  import_demo_store_apps,
  keep_screenshot,
  main_window,
  read_all_stores,
  run_smoke,
  stop_program,
  wait_for,
  xdotool,
} from "./program_harness.mjs";

const LANGUAGE_NAMES = { en: "English", tr: "Türkçe" };
const THEME_ICONS = { light: "sun", dark: "moon" };
const TOUR_APPS = [
  { name: "Star Run", kind: "folder game" },
  { name: "Pocket Ledger", kind: "folder app" },
  { name: "Moon Maps", kind: "store-only app" },
];

const slug = (text) => text.toLowerCase().replace(/[^a-z0-9]+/g, "-");

/** What the window shows: the crash panels on screen, the current place, the app tab. */
const screen_state = (session) =>
  session.execute(
    `const panel = document.querySelector(".app-tabpanel");
     return {
       crashes: [...document.querySelectorAll("[data-crash]")].map((each) =>
         each.dataset.crash + ": " + (each.querySelector(".crash-msg")?.textContent ?? each.textContent).trim()),
       shell: document.querySelector(".side-places") !== null,
       place: document.querySelector(".side-place[aria-current=page]")?.dataset.screen ?? null,
       drawn: document.querySelector("#content > :not(.screen-loading)") !== null,
       app: document.querySelector(".side-app.current .side-app-name")?.textContent ?? null,
       view: [...document.querySelectorAll(".section-views .section-view")].findIndex((each) => each.getAttribute("aria-pressed") === "true"),
       tab: panel && panel.childElementCount > 0 ? panel.dataset.tab : null,
       section: document.querySelector(".app-section-strip [role=tab][aria-selected=true]")?.id ?? null,
     };`,
  );

/** Waits until `ready` holds for the window, or the whole window is a crash panel; answers the state then. */
const wait_for_screen = (session, what, ready) =>
  wait_for(what, async () => {
    const state = await screen_state(session);
    return ready(state) || !state.shell ? state : undefined;
  }, WAIT_LIMIT_MS, 50);

// A failing tab keeps its panel; only a failing app screen leaves none.
const app_screen_crashed = (state) => state.tab === null && state.crashes.length > 0;

/**
 * The screens seen on the tour: each one's screenshot is kept (the engine lays out and paints the
 * page as it is for it), and its faults are gathered, not thrown.
 */
class Tour {
  constructor(artifacts, profile) {
    this.artifacts = artifacts;
    this.page_log = new PageLog(profile);
    this.faults = [];
  }
  /** Right after the click that opens a screen: its first frame. */
  async opened(session, look, name) {
    for (const fault of await first_frame_faults(session)) this.faults.push(`${look.language} ${look.theme} ${name}: ${fault}`);
  }
  async visit(session, look, name, state, checks = [layout_faults]) {
    await keep_screenshot(session, join(this.artifacts, `${look.language}-${look.theme}-${name}.png`));
    const where = `${look.language} ${look.theme} ${name}`;
    for (const crash of state.crashes) this.faults.push(`${where}: crash panel ${crash}`);
    for (const entry of this.page_log.new_faults()) this.faults.push(`${where}: page log ${entry}`);
    for (const check of checks) {
      for (const fault of await check(session)) this.faults.push(`${where}: ${fault}`);
    }
    if (!state.shell) throw new Error(`the whole window failed:\n${this.faults.join("\n")}`);
  }
}

const SHOW_SETTINGS = `const place = document.querySelector(".side-place[data-screen=settings]");
  if (place.getAttribute("aria-current") !== "page") place.click();`;

/**
 * Sets a page preference on the settings screen, as the user does. The page may still leave the
 * settings screen a moment after a language change: the screen is asked for again until the
 * option takes the click.
 */
async function choose(session, click_option, attribute, value) {
  await wait_for(`the option ${value}`, async () => {
    await session.execute(SHOW_SETTINGS);
    return (await click_option()) || undefined;
  });
  await wait_for(`the page in ${value}`, async () =>
    (await session.execute(`return document.documentElement.getAttribute(arguments[0]);`, [attribute])) === value ||
    undefined);
}

async function tour_places(session, tour, look) {
  const places = await session.execute('return [...document.querySelectorAll(".side-place[data-screen]")].map((each) => each.dataset.screen);');
  assert.ok(places.length > 1, `places in the side bar: ${places}`);
  for (const place of places) {
    await session.execute("document.querySelector(`.side-place[data-screen=${arguments[0]}]`).click();", [place]);
    await tour.opened(session, look, place);
    const state = await wait_for_screen(session, `the ${place} screen`, (shown) => shown.place === place && shown.drawn);
    await tour.visit(session, look, place, state);
    await tour_layouts(session, tour, look, place);
  }
  return places;
}

const LAYOUT_BUTTONS = "#content [role=toolbar] .seg-btn";

/** Each further layout a screen's toolbar offers (the portfolio's table beside its cards), then the first again. */
async function tour_layouts(session, tour, look, place) {
  const layouts = await session.execute(`return document.querySelectorAll(arguments[0]).length;`, [LAYOUT_BUTTONS]);
  for (let layout = 1; layout <= layouts; layout += 1) {
    const index = layout % layouts;
    await session.execute(`document.querySelectorAll(arguments[0])[arguments[1]].click();`, [LAYOUT_BUTTONS, index]);
    const state = await wait_for(`layout ${index + 1} of the ${place} screen`, async () => {
      const shown = await screen_state(session);
      const pressed = await session.execute(`return document.querySelectorAll(arguments[0])[arguments[1]]?.getAttribute("aria-pressed");`, [LAYOUT_BUTTONS, index]);
      return (shown.drawn && pressed === "true") || !shown.shell ? shown : undefined;
    }, WAIT_LIMIT_MS, 50);
    if (index > 0) await tour.visit(session, look, `${place}-layout-${index + 1}`, state);
  }
}

const NEXT_SECTION = `window.dispatchEvent(new KeyboardEvent("keydown", { key: "]", ctrlKey: true, shiftKey: true }));`;

/** Every tab of one app: each section in turn through the section key, each of its views. */
async function tour_app(session, tour, look, app) {
  assert.ok(await click_text(session, ".side-app-name", app.name), `${app.name} is in the side bar`);
  await tour.opened(session, look, slug(app.name));
  let state = await wait_for_screen(session, `${app.name}'s screen`, (shown) =>
    shown.app === app.name && (shown.tab !== null || app_screen_crashed(shown)));
  const first_section = state.section;
  const tabs = [];
  // Only a crash of the whole app screen leaves no tab: nothing is left to walk then.
  while (state.tab !== null) {
    const views = await session.execute('return document.querySelectorAll(".section-views .section-view").length;');
    for (let view = 0; view < Math.max(views, 1); view += 1) {
      if (views > 0) {
        await session.execute('document.querySelectorAll(".section-views .section-view")[arguments[0]].click();', [view]);
        state = await wait_for_screen(session, `view ${view + 1} of ${state.section}`, (shown) =>
          (shown.view === view && shown.tab !== null) || app_screen_crashed(shown));
        if (state.tab === null) break;
      }
      tabs.push(state.tab);
      await tour.visit(session, look, `${slug(app.name)}-${state.tab}`, state);
    }
    if (state.tab === null) break;
    const section = state.section;
    await session.execute(NEXT_SECTION);
    state = await wait_for_screen(session, `the section after ${section}`, (shown) =>
      (shown.section !== section && shown.tab !== null) || app_screen_crashed(shown));
    if (state.section === first_section) break;
  }
  if (state.tab === null) await tour.visit(session, look, `${slug(app.name)}-screen`, state);
  assert.equal(new Set(tabs).size, tabs.length, `${app.name}'s tabs were each shown once: ${tabs}`);
  return tabs;
}

// The program's own least window size.
const NARROWEST = { width: 880, height: 780 };

const NEXT_VIEW = `const views = [...document.querySelectorAll(".section-views .section-view")];
  const next = views.findIndex((each) => each.getAttribute("aria-pressed") === "true") + 1;
  if (next > 0 && next < views.length) views[next].click();
  else ${NEXT_SECTION}`;

/** Shows one tab of an app whichever language names it: view after view, section after section, until the panel holds it. */
async function show_app_tab(session, app, tab) {
  assert.ok(await click_text(session, ".side-app-name", app), `${app} is in the side bar`);
  return wait_for(`${app}'s tab ${tab}`, async () => {
    const shown = await screen_state(session);
    if (!shown.shell || (shown.app === app && shown.tab === tab)) return shown;
    await session.execute(NEXT_VIEW);
    return undefined;
  }, WAIT_LIMIT_MS, 250);
}

/** The settings and an app's reviews at the narrowest window: no sideways scroll, every control within reach. */
async function tour_narrowest(session, tour, step, look) {
  step(`${look.language}, ${look.theme}, in a window of ${NARROWEST.width} × ${NARROWEST.height}`);
  xdotool("windowsize", "--sync", await main_window(), String(NARROWEST.width), String(NARROWEST.height));
  await wait_for("the page at the narrowest width", async () =>
    (await session.execute("return innerWidth;")) === NARROWEST.width || undefined);
  const checks = [layout_faults, sideways_faults];
  await session.execute(SHOW_SETTINGS);
  const settings = await wait_for_screen(session, "the settings screen", (shown) => shown.place === "settings" && shown.drawn);
  await tour.visit(session, look, "narrow-settings", settings, checks);
  const reviews = await show_app_tab(session, "Star Run", "reviews");
  await tour.visit(session, look, "narrow-star-run-reviews", reviews, checks);
}

/** Every place and app tab in one language and theme; answers what the page offered. */
async function tour_look(session, tour, step, look) {
  const started = Date.now();
  step(`${look.language}, ${look.theme}`);
  // Each language is named in itself; each theme by its icon.
  await choose(session, () => click_text(session, ".seg-btn", LANGUAGE_NAMES[look.language]), "lang", look.language);
  await choose(session, () => click_text(session, `.seg-btn:has(svg[data-icon=${THEME_ICONS[look.theme]}])`, null), "data-theme", look.theme);
  const places = await tour_places(session, tour, look);
  const app_tabs = {};
  for (const app of TOUR_APPS) app_tabs[app.name] = await tour_app(session, tour, look, app);
  console.log(`  ${places.length} places, ${Object.values(app_tabs).flat().length} tabs (${Math.round((Date.now() - started) / 1000)} s)`);
  return { places, app_tabs };
}

const { values: look } = parseArgs({ options: { language: { type: "string" }, theme: { type: "string" } }, strict: false });
assert.ok(look.language in LANGUAGE_NAMES, `--language is one of ${Object.keys(LANGUAGE_NAMES).join(", ")}`);
assert.ok(look.theme in THEME_ICONS, `--theme is one of ${Object.keys(THEME_ICONS).join(", ")}`);
const look_name = `${look.language}-${look.theme}`;

await run_smoke(`tour-${look_name}`, { limit_ms: 900_000, demo: true, extra_options: ["language", "theme"] }, async ({ options, profile, step, start }) => {
  // Screenshots of screens the page no longer has must not linger beside this run's; the other
  // looks' runs keep their own.
  const page_log_copy = `webview-${look_name}.log`;
  for (const file of readdirSync(options.artifacts)) {
    if ((file.startsWith(`${look_name}-`) && file.endsWith(".png")) || file === page_log_copy) rmSync(join(options.artifacts, file));
  }
  const tour = new Tour(options.artifacts, profile);

  step("the demo workspace: folders linked to their accounts, the store apps imported");
  const { program, session } = await start({ link_accounts: true });
  await import_demo_store_apps(session, TOUR_APPS.map((app) => app.name));
  await read_all_stores(session);

  const { places, app_tabs } = await tour_look(session, tour, step, look)
    .then(async (offered) => {
      await tour_narrowest(session, tour, step, look);
      return offered;
    })
    .catch((error) => {
    if (tour.faults.length > 0) console.error(`faults found before the tour stopped:\n${tour.faults.join("\n")}`);
    throw error;
  });
  console.log(`  places: ${places.join(", ")}`);
  for (const app of TOUR_APPS) console.log(`  ${app.name} (${app.kind}): ${app_tabs[app.name].join(", ")}`);
  assert.ok(app_tabs["Star Run"].includes("games"), "the folder game shows its game services");

  await session.close();
  const ended = await stop_program(program);
  // What the page logged while the program ended belongs to the last screen as much as any.
  const { faults, page_log } = tour;
  for (const entry of page_log.new_faults()) faults.push(`after the tour: page log ${entry}`);
  // A page that logged nothing leaves no log to keep.
  if (faults.length > 0 && existsSync(page_log.file)) copyFileSync(page_log.file, join(options.artifacts, page_log_copy));
  assert.deepEqual(faults, [], `faults found on the tour (the page log is kept beside the screenshots):\n${faults.join("\n")}`);
  assert.equal(ended.code, 0, program.output());
});
