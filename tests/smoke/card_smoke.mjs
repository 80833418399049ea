// Smoke test of the tray card's window on an X11 system tray (trayer), over the demo workspace with
// its stores read: shown by a left click on the icon, the window has a visual with an alpha
// channel, so the desktop shows around the card's rounded corners and shadow, and it is exactly as
// tall as the card draws itself, its margins included, so nothing of the card is cut off at the
// bottom; what does not fit (Star Run's rollout, the reviews) scrolls under the mouse wheel. A
// question the main window asks blocks that window alone: the icon, the card and the menu panels
// still take real clicks.
//
//   xvfb-run -a node tests/smoke/card_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import {
  answer_native_dialog,
  find_window,
  invoke_in_page,
  read_all_stores,
  run_smoke,
  use_demo_workspace,
  wait_for,
  window_geometry,
  xdotool,
} from "./program_harness.mjs";
import { click_icon, start_tray, wait_for_icon } from "./system_tray.mjs";

// How long a click may take to act: one that a dialog's grab swallows never does.
const CLICK_LIMIT_MS = 30_000;

/** A real click on the middle of the element `selector` of the page in the X window at `origin`. */
async function click_element(session, origin, selector) {
  const box = await session.execute(
    "const r = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 };",
    [selector],
  );
  xdotool("mousemove", String(origin.X + Math.round(box.x)), String(origin.Y + Math.round(box.y)), "click", "1");
}

/** Waits until the element `selector` of the session's page has `aria-expanded="true"`. */
const wait_for_expanded = (session, what, selector) =>
  wait_for(what, async () =>
    (await session.execute("return document.querySelector(arguments[0])?.getAttribute('aria-expanded');", [selector])) === "true"
      ? true
      : undefined,
  CLICK_LIMIT_MS, 250);

const MORE = ".tc .btn-icon[aria-expanded]";
const SUB_ROW = "[role=menuitem][aria-haspopup=menu]";
const QUESTION = "^Reset ferroquill desktop\\?$";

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

// The card's sections: where their box is, how far it is scrolled, how much of it lies below, and
// the apps its rows name.
const CARD_BODY = `
  const body = document.querySelector(".tc-body");
  if (!body) return null;
  const box = body.getBoundingClientRect();
  return {
    x: Math.round(box.x + box.width / 2),
    y: Math.round(box.y + box.height / 2),
    scrolled: body.scrollTop,
    below: body.scrollHeight - body.clientHeight,
    apps: [...body.querySelectorAll(".tc-name")].map((name) => name.textContent),
  };`;

// X11 sends the wheel as presses of these buttons.
const WHEEL_DOWN = "5";

await run_smoke("card", { limit_ms: 480_000 }, async ({ profile, step, start }) => {
  use_demo_workspace(profile, { linked: true });
  const tray = await start_tray();

  step("start hidden beside the tray, the demo folders linked and their stores read");
  const { program, session } = await start({ args: ["--hidden"] });
  const main_handle = await session.window_handle();
  await read_all_stores(session);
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

  step("the mouse wheel over the card's sections scrolls them");
  const body = await wait_for("Star Run's rows in the card, more of them than it holds", async () => {
    const found = await session.execute(CARD_BODY);
    return found && found.apps.includes("Star Run") && found.below > 0 ? found : undefined;
  }, CLICK_LIMIT_MS, 250);
  assert.equal(body.scrolled, 0, "the card's sections start at their top");
  const origin = window_geometry(card);
  xdotool("mousemove", String(origin.X + body.x), String(origin.Y + body.y));
  // A turn of the wheel before the pointer's arrival counts for nothing: it turns on until the
  // sections move.
  const scrolled = await wait_for("the card's sections scrolled by the wheel", async () => {
    xdotool("click", WHEEL_DOWN);
    const now = await session.execute(CARD_BODY);
    return now && now.scrolled > 0 ? now.scrolled : undefined;
  }, CLICK_LIMIT_MS, 250);
  console.log(`- the wheel scrolled the card's sections by ${scrolled} of ${body.below} px`);

  step("a question of the main window is open");
  await session.switch_to(main_handle);
  // Answered once the question is: not waited for here.
  await session.execute('window.__FQ_HOST__.invoke("app_reset", {}); return true;');
  await wait_for("the question on screen", async () => find_window(QUESTION));

  step("the card's ⋯ still opens its menu");
  await session.switch_to(card_handle);
  // The question may have taken the focus, and the card hides when it loses it.
  const shown = await wait_for("the card on screen again", async () => {
    const window = find_window("^ferroquill$");
    if (!window) click_icon(tray, 1);
    return window;
  }, CLICK_LIMIT_MS, 1_000);
  await click_element(session, window_geometry(shown), MORE);
  await wait_for_expanded(session, "the card's menu open", MORE);

  step("a menu panel's row still opens its sub-panel");
  const known = await session.window_handles();
  click_icon(tray, 3);
  const panel = await wait_for("the root menu panel", async () =>
    (await session.window_handles()).find((handle) => !known.includes(handle)), CLICK_LIMIT_MS, 250);
  await session.switch_to(panel);
  await wait_for("the panel's rows", async () => {
    const state = await invoke_in_page(session, "menu_state");
    return state.ok && state.value && (await session.execute("return !!document.querySelector(arguments[0]);", [SUB_ROW])) ? true : undefined;
  });
  const { x, y } = await session.window_rect();
  await click_element(session, { X: x, Y: y }, SUB_ROW);
  await wait_for_expanded(session, "the row's sub-panel open", SUB_ROW);

  step("the question still answers");
  await answer_native_dialog(program, QUESTION, ["Escape"]);
});
