// What the engine brings into view past a long list stays in view on the real program: Settings
// over a pairing table of some six hundred rows (200 store-only apps a store key), drawn a window
// at a time. The engine fixes where a scroll goes when it sets out; the rows drawn and measured on
// its way and around where it stops (the first row is shorter than the rest) make the table taller
// than it was then. A script's scrollIntoView of a heading past the table (the first section's and
// "Notifications") must leave it at the view's top, and a real Tab from the table's last row to the
// control below the table must leave that control in view, each once the table and the view stand
// still, and each on a fresh visit of Settings, so the table's rows are measured on the way.
//
//   xvfb-run -a node tests/smoke/into_view_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { join } from "node:path";
import { go_to_place } from "./app_walk.mjs";
import { import_demo_store_apps, keep_screenshot, main_window, press_keys, run_smoke, stop_cleanly, wait_for } from "./program_harness.mjs";

const STORE_APPS = 200;
const TABLE = ".set-pair-table tbody";
// Headings past the table: the section right after it, whose view keeps rows of the table drawn,
// and one further on, whose view keeps none.
const HEADINGS = ["#set-refresh .ds-sec-title", "#set-notifications .ds-sec-title"];
// The control right below the table: "Open the list" of the ignored apps.
const BELOW_TABLE = "#set-pairing .set-foot .link-btn";
// Frames in a row in which neither the view nor the table changed: the table waits two still
// frames before it sets its view right, and a window move measured anew takes a few more.
const STILL_FRAMES = 30;
// The box scrolls by whole pixels over rows of fractional heights, and the view is set twice (the
// engine's scroll, then the table's): a heading "at the top" stands up to two pixels off it.
const AT_TOP_PX = 3;

// Counts the frames since the view's box or the table last changed (its drawn rows, its height).
const WATCH_STILLNESS = `
  if (window.__fq_still) return;
  const still = (window.__fq_still = { look: "", frames: 0 });
  const frame = () => {
    const box = document.getElementById("content");
    const table = document.querySelector(arguments[0]);
    const look = JSON.stringify([box?.scrollTop, box?.scrollHeight, table?.getBoundingClientRect().height, table?.childElementCount]);
    still.frames = look === still.look ? still.frames + 1 : 0;
    still.look = look;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);`;

const STILL_AFRESH = 'window.__fq_still.frames = 0; window.__fq_still.look = "";';

/** Waits until the view and the table have not changed for STILL_FRAMES frames. */
const stands_still = (session, what) =>
  wait_for(`${what}: the view and the table still for ${STILL_FRAMES} frames`, async () =>
    (await session.execute("return window.__fq_still.frames;")) >= STILL_FRAMES ? true : undefined,
  );

/** Where `selector` stands in the view of the settings' box, and whether the box is at its end. */
const place_in_view = (session, selector) =>
  session.execute(
    `const box = document.getElementById("content");
     const view = box.getBoundingClientRect().top + box.clientTop;
     const place = document.querySelector(arguments[0]).getBoundingClientRect();
     return { top: place.top - view, bottom: place.bottom - view, viewHeight: box.clientHeight,
              atEnd: box.scrollTop + box.clientHeight >= box.scrollHeight - 1 };`,
    [selector],
  );

/**
 * Opens Settings afresh (from the portfolio) and waits for its pairing table, standing still at the
 * top, rows out of view left undrawn.
 */
async function open_settings(session) {
  await go_to_place(session, "portfolio", ".pf-card");
  await wait_for("the portfolio", async () => ((await session.execute('return document.querySelector("#content .pf-card") !== null;')) ? true : undefined));
  await go_to_place(session, "settings", ".set-pair-table");
  await wait_for("the pairing table with every store-only app", async () => {
    const rows = await session.execute('return Number(document.querySelector(".set-pair-table")?.getAttribute("aria-rowcount") ?? 1) - 1;');
    return rows >= 2 * STORE_APPS ? true : undefined;
  });
  await session.execute(WATCH_STILLNESS, [TABLE]);
  await stands_still(session, "Settings opened");
  const undrawn = await session.execute('return document.querySelectorAll(arguments[0] + " > .line-gap").length;', [TABLE]);
  assert.ok(undrawn > 0, "the pairing table leaves rows out of view undrawn");
}

await run_smoke("into_view", { limit_ms: 480_000, demo: true }, async ({ options, profile, step, start }) => {
  Object.assign(profile.env, { FERROQUILL_SIM_STORE_APPS: String(STORE_APPS) });
  const { program, session } = await start({ link_accounts: true });
  await import_demo_store_apps(session, ["Word Garden", "Moon Maps"]);
  const main = await main_window();

  for (const [at, heading] of HEADINGS.entries()) {
    step(`a script's scrollIntoView of ${heading} past the table leaves it at the view's top`);
    await open_settings(session);
    await session.execute(`${STILL_AFRESH} document.querySelector(arguments[0]).scrollIntoView();`, [heading]);
    await stands_still(session, `after scrollIntoView of ${heading}`);
    const place = await place_in_view(session, heading);
    await keep_screenshot(session, join(options.artifacts, `into_view-heading-${at + 1}.png`));
    if (place.atEnd) assert.ok(place.top > -AT_TOP_PX && place.bottom <= place.viewHeight, `${heading} in view at the box's end: ${JSON.stringify(place)}`);
    else assert.ok(Math.abs(place.top) < AT_TOP_PX, `${heading} at the view's top: ${JSON.stringify(place)}`);
  }

  step("Tab from the table's last row, the view at the top, leaves the control below the table in view");
  await open_settings(session);
  // The table draws its last row wherever the view is, so Tab finds the control that follows it.
  const last_control = await session.execute(
    `const rows = document.querySelectorAll(arguments[0] + " > :not(.line-gap)");
     const controls = rows[rows.length - 1].querySelectorAll("button, select");
     const last = controls[controls.length - 1];
     last.focus({ preventScroll: true });
     document.getElementById("content").scrollTo({ top: 0, behavior: "instant" });
     ${STILL_AFRESH}
     return last.getAttribute("aria-label") ?? last.textContent;`,
    [TABLE],
  );
  await stands_still(session, `the focus on "${last_control}", the view at the top`);
  press_keys(main, "Tab");
  await wait_for("the focus on the control below the table", async () =>
    (await session.execute(`if (document.activeElement !== document.querySelector(arguments[0])) return false; ${STILL_AFRESH} return true;`, [BELOW_TABLE]))
      ? true
      : undefined,
  );
  await stands_still(session, "after Tab");
  const control = await place_in_view(session, BELOW_TABLE);
  await keep_screenshot(session, join(options.artifacts, "into_view-tab.png"));
  assert.ok(control.top >= 0 && control.bottom <= control.viewHeight, `the focused control in view: ${JSON.stringify(control)}`);

  await stop_cleanly(program, session);
});
