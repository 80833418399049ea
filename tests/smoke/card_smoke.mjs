// Smoke test of the tray card's window on an X11 system tray (trayer): shown by a left click on
// the icon, the window has a visual with an alpha channel, so the desktop shows around the card's
// rounded corners and shadow, and it is exactly as tall as the card draws itself, its margins
// included, so nothing of the card is cut off at the bottom.
//
//   xvfb-run -a node tests/smoke/card_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { find_window, run_smoke, wait_for, window_geometry } from "./program_harness.mjs";
import { click_icon, start_tray, wait_for_icon } from "./system_tray.mjs";

/** The depth of the X window's visual: 32 carries an alpha channel. */
function depth_of(window) {
  const info = execFileSync("xwininfo", ["-id", window], { encoding: "utf8" });
  return Number(/^\s*Depth: (\d+)/m.exec(info)?.[1]);
}

// Where the card's page ends: the bottom of the card's margin box, and the page's own height.
const CARD_EXTENT = `
  const card = document.querySelector(".tc");
  if (!card) return null;
  return {
    drawn: Math.ceil(card.getBoundingClientRect().bottom + parseFloat(getComputedStyle(card).marginBottom)),
    page: window.innerHeight,
  };`;

await run_smoke("card", { limit_ms: 180_000 }, async ({ step, start }) => {
  const tray = await start_tray();

  step("start hidden beside the tray");
  const { session } = await start({ args: ["--hidden"] });
  const main_handle = await session.window_handle();
  await wait_for_icon(tray);
  // The icon's window in the tray bears the program's name as well: the search for the card must
  // not take it for the card before the card is on screen.
  assert.equal(find_window("^ferroquill$"), undefined, "a window of the program's name is on screen before the click");

  step("a left click on the icon shows the card");
  click_icon(tray, 1);
  // The main window stays hidden: the one window of that name on screen is the card.
  const card = await wait_for("the card on screen", async () => find_window("^ferroquill$"));

  step("the card's window has an alpha channel");
  assert.equal(depth_of(card), 32, "the card's window has no visual with an alpha channel");

  step("the card's window is as tall as the card draws itself");
  const card_handle = await wait_for("the card among the session's windows", async () =>
    (await session.window_handles()).find((handle) => handle !== main_handle));
  await session.switch_to(card_handle);
  // The card is sized anew whenever its content changes (the main page's snapshot comes after
  // the show): the window and the page agree once the host has sized it to the last report.
  const settled = await wait_for("the card's window as tall as the card's drawn box", async () => {
    const extent = await session.execute(CARD_EXTENT);
    const window = window_geometry(card).HEIGHT;
    if (extent && extent.drawn === extent.page && extent.page === window) return { ...extent, window };
    throw new Error(`drawn ${extent?.drawn} px, page ${extent?.page} px, window ${window} px`);
  }, 30_000, 250);
  assert.ok(settled.window >= 120 && settled.window <= 480, JSON.stringify(settled));
});
