// Smoke test of the tray under Xvfb with an X11 system tray (trayer) and a notification daemon
// (dunst) on a private session bus: a left click on the icon shows the card beside it and asks
// the main page for its snapshot, a notification (its body shown as plain text) leads the main
// page to its screen when clicked, a right click opens the root menu panel beside the icon and a
// sub-panel opens beside its row (driven through the panels' own pages), "Quit" from the tray
// menu ends the program with code 0, and the sub-panel, pinned, comes back at its place when the
// program starts again.
//
//   dbus-run-session -- xvfb-run -a node tests/smoke/tray_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import {
  exit_within,
  invoke_in_page,
  run_smoke,
  start_helper,
  stop_cleanly,
  wait_for,
  xdotool,
} from "./program_harness.mjs";
import { geometry, start_tray } from "./system_tray.mjs";

/** Waits for a panel window the session does not know yet, switches to it, answers its state. */
async function next_panel(session, known) {
  const handle = await wait_for("a new menu panel", async () =>
    (await session.window_handles()).find((h) => !known.includes(h)), 10_000);
  await session.switch_to(handle);
  const state = await wait_for("the panel's state", async () => {
    const answer = await invoke_in_page(session, "menu_state");
    return answer.ok && answer.value ? answer.value : undefined;
  }, 10_000);
  return { handle, state };
}

const heard_events = async (session, count) =>
  wait_for(`${count} events in the page`, async () => {
    const heard = await session.execute("return window.__fq_heard;");
    return heard.length >= count ? heard : undefined;
  }, 15_000);

// A panel's window once its page has reported its size: the same rectangle twice in a row.
async function settled_rect(session, what, fits) {
  let last;
  return wait_for(what, async () => {
    const rect = await session.window_rect();
    const same = last !== undefined && JSON.stringify(rect) === JSON.stringify(last);
    last = rect;
    return same && fits(rect) ? rect : undefined;
  }, 10_000, 300);
}

await run_smoke("tray", { limit_ms: 180_000 }, async ({ step, start }) => {
  start_helper("dunst", []);
  const tray = await start_tray();

  step("start hidden beside the tray");
  const { program, session } = await start({ args: ["--hidden"] });
  assert.equal(await session.execute_async(
    `const done = arguments[0];
     window.__fq_heard = [];
     Promise.all(["card-request", "tray-route"].map((event) =>
       window.__FQ_HOST__.listen(event, (payload) => window.__fq_heard.push([event, payload]))))
       .then(() => done(true), (e) => done(String(e)));`), true);
  const snapshot = { apps: [], generatedAt: "smoke" };
  assert.equal((await invoke_in_page(session, "card_snapshot", { snapshot })).ok, true);

  step("a left click on the icon shows the card beside it");
  const icon = { x: tray.X + Math.floor(tray.WIDTH / 2), y: tray.Y + Math.floor(tray.HEIGHT / 2) };
  await sleep(1000);  // the icon is embedded a moment after the program starts
  xdotool("mousemove", String(icon.x), String(icon.y), "click", "1");
  assert.deepEqual(await heard_events(session, 1), [["card-request", null]]);
  const card = await wait_for("the card on screen", async () => geometry("^ferroquill$"), 10_000);
  assert.ok(card.Y + card.HEIGHT <= tray.Y, `the card (${JSON.stringify(card)}) is not above the tray`);
  assert.ok(card.X + card.WIDTH >= tray.X - 400, "the card is not beside the tray");

  step("a notification's click leads the page to its screen");
  const target = JSON.stringify({ screen: "settings", section: "notifications" });
  // dunst reads markup in the body: tags written by a stranger must reach it as text.
  const body = 'A release went live <b>1.2</b> <a href="https://example.com/">notes</a> <img src="x.png" alt="pic"/> & more';
  const notified = await invoke_in_page(session, "notify", { title: "Smoke", body, target });
  assert.equal(notified.ok, true, JSON.stringify(notified));
  await sleep(500);
  execFileSync("dunstctl", ["action", "0"]);
  assert.deepEqual((await heard_events(session, 2))[1], ["tray-route", target]);
  execFileSync("dunstctl", ["close-all"]);
  const received = await wait_for("the notification in dunst's history", async () => {
    const history = JSON.parse(execFileSync("dunstctl", ["history"], { encoding: "utf8" }));
    return history.data[0].find((shown) => shown.summary.data === "Smoke")?.body.data;
  }, 10_000);
  assert.equal(received, 'A release went live &lt;b&gt;1.2&lt;/b&gt; &lt;a href=&quot;https://example.com/&quot;&gt;notes&lt;/a&gt; ' +
    '&lt;img src=&quot;x.png&quot; alt=&quot;pic&quot;/&gt; &amp; more');

  step("a right click opens the root panel beside the icon");
  const main_handle = await session.window_handle();
  const before = await session.window_handles();  // the main window and the card
  xdotool("mousemove", String(icon.x), String(icon.y), "click", "3");
  const root = await next_panel(session, before);
  assert.deepEqual(root.state.path, []);
  // Placed when shown: above the icon at the screen's bottom right, at the size its page reports.
  const root_box = await settled_rect(session, "the root panel above the tray", (rect) =>
    rect.y + rect.height <= tray.Y && rect.x + rect.width >= tray.X - 400);

  step("a sub-panel opens beside its row");
  const sub_item = root.state.nodes.find((node) => node.kind === "sub");
  assert.ok(sub_item, JSON.stringify(root.state.nodes));
  const opened = await invoke_in_page(session, "menu_open_sub", { key: sub_item.key, top: 20, focus: false });
  assert.equal(opened.ok, true, JSON.stringify(opened));
  const sub = await next_panel(session, [...before, root.handle]);
  assert.deepEqual(sub.state.path, [sub_item.key]);
  assert.equal(sub.state.hasParent, true);
  // No room on the right of a panel at the screen's right edge: to its left, 5 above the row.
  const sub_box = await settled_rect(session, "the sub-panel beside its row", (rect) =>
    rect.x < root_box.x && rect.y === root_box.y + 20 - 5);

  step("pinning the sub-panel closes the root panel and keeps it");
  assert.equal((await invoke_in_page(session, "menu_pin", { pinned: true })).ok, true);
  await wait_for("the root panel to close", async () =>
    (await session.window_handles()).includes(root.handle) ? undefined : true, 10_000);
  await session.switch_to(main_handle);

  step('"Quit" from the tray menu ends the program with code 0');
  // The right click opens the root menu panel, focused; a panel whose page never reports its
  // size gives way to the native menu at the pointer after 2.5 s. Either takes the keys.
  xdotool("mousemove", String(icon.x), String(icon.y), "click", "3");
  await sleep(3500);
  xdotool("key", "Up", "Return");  // the menu's last item
  const ended = await exit_within(program, 20_000);
  assert.deepEqual(ended, { code: 0, signal: null }, program.output());

  step("the pinned panel comes back at its place at the next start");
  const { program: again, session: next_session } = await start({ args: ["--hidden"] });
  // The card's view shares the main one's web process and shows up as a window too.
  const restored = await wait_for("the restored panel", async () => {
    for (const handle of await next_session.window_handles()) {
      await next_session.switch_to(handle);
      const answer = await invoke_in_page(next_session, "menu_state");
      if (answer.ok && answer.value) return { handle, state: answer.value };
    }
    return undefined;
  }, 15_000);
  assert.deepEqual(restored.state.path, [sub_item.key]);
  assert.equal(restored.state.pinned, true);
  assert.equal((await invoke_in_page(next_session, "menu_ready", { width: 200, height: 150 })).ok, true);
  await wait_for("the restored panel at its place", async () => {
    const rect = await next_session.window_rect();
    return rect.x === sub_box.x && rect.y === sub_box.y ? true : undefined;
  }, 10_000);
  await stop_cleanly(again, next_session);
});

