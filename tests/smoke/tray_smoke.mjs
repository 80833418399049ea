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
import { readFileSync } from "node:fs";
import { join } from "node:path";
import {
  exit_within,
  invoke_in_page,
  run_smoke,
  start_helper,
  stop_cleanly,
  WaitEnded,
  wait_for,
  WAIT_LIMIT_MS,
  window_geometry,
  xdotool,
} from "./program_harness.mjs";
import { geometry, start_tray } from "./system_tray.mjs";

/** The visible X windows of the program, each as its id, X, Y, WIDTH and HEIGHT. */
function program_windows(program) {
  try {
    const ids = xdotool("search", "--onlyvisible", "--pid", String(program.child.pid)).trim().split("\n").filter(Boolean);
    return ids.map((id) => ({ id, ...window_geometry(id) }));
  } catch {
    return []; // xdotool fails when nothing matches
  }
}

const inside = (box, area) =>
  box.X >= area.X && box.Y >= area.Y && box.X + box.WIDTH <= area.X + area.WIDTH && box.Y + box.HEIGHT <= area.Y + area.HEIGHT;

/** Waits until the program's icon is embedded in the tray; answers the middle of it. */
async function embedded_icon(program, tray) {
  const box = await wait_for("the icon embedded in the tray", async () =>
    program_windows(program).find((each) => each.WIDTH > 0 && inside(each, tray)));
  return { x: box.X + Math.floor(box.WIDTH / 2), y: box.Y + Math.floor(box.HEIGHT / 2) };
}

// What the program writes when a root panel's page missed its readiness watchdog: the process
// serves the tray with the native menu until that page reports after all.
const GAVE_UP_PANELS = "tray menu panel never reported ready";

/** How often the profile's programs gave up their menu panels so far. */
const panels_given_up = (profile) => {
  try {
    return readFileSync(join(profile.data_folder, "logs", "host.log"), "utf8").split(GAVE_UP_PANELS).length - 1;
  } catch {
    return 0;
  }
};

/**
 * Waits for a panel window the session does not know yet, switches to it, answers its state. A
 * root panel that missed the program's readiness watchdog never comes, or goes again once its late
 * page reports: `still_wanted` tells that at once.
 */
async function next_panel(session, known, still_wanted = () => {}) {
  const handle = await wait_for("a new menu panel", async () => {
    still_wanted();
    return (await session.window_handles()).find((h) => !known.includes(h));
  });
  await session.switch_to(handle);
  const state = await wait_for("the panel's state", async () => {
    still_wanted();
    const answer = await invoke_in_page(session, "menu_state");
    return answer.ok && answer.value ? answer.value : undefined;
  });
  return { handle, state };
}

/** The first event of that name the page heard, once it came. */
const heard_event = (session, name) =>
  wait_for(`the event "${name}" in the page`, async () => {
    const heard = await session.execute("return window.__fq_heard;");
    return heard.find(([event]) => event === name);
  });

// A panel's window once its page has reported its size: the same rectangle twice in a row.
async function settled_rect(session, what, fits, still_wanted = () => {}) {
  let last;
  return wait_for(what, async () => {
    still_wanted();
    const rect = await session.window_rect();
    const same = last !== undefined && JSON.stringify(rect) === JSON.stringify(last);
    last = rect;
    return same && fits(rect) ? rect : undefined;
  }, WAIT_LIMIT_MS, 300);
}

class PanelsGivenUp extends WaitEnded {
  constructor() {
    super(`the program gave up its menu panels: "${GAVE_UP_PANELS}"`);
  }
}

// A process that gave up its panels keeps the native menu until the late page reports, which a
// busy machine may take long for: the panels are tried in a new process instead.
const ROOT_PANEL_ATTEMPTS = 3;

/**
 * Right-clicks the icon until a root panel opens and is placed, in a new process after one gave
 * its panels up; answers the program and session it opened in, the icon, the main window's handle,
 * the windows before the panel, the panel and its place. Once placed it is shown, and a shown
 * panel is never given up.
 */
async function open_root_panel(first, tray, { profile, start }) {
  let { program, session } = first;
  for (let attempt = 1; ; attempt += 1) {
    const icon = await embedded_icon(program, tray);
    const main_handle = await session.window_handle();
    const before = await session.window_handles();
    const given_up = panels_given_up(profile);
    const still_wanted = () => {
      if (panels_given_up(profile) > given_up) throw new PanelsGivenUp();
    };
    xdotool("mousemove", String(icon.x), String(icon.y), "click", "3");
    try {
      const root = await next_panel(session, before, still_wanted);
      // Placed when shown: above the icon at the screen's bottom right, at the size its page reports.
      const root_box = await settled_rect(session, "the root panel above the tray", (rect) =>
        rect.y + rect.height <= tray.Y && rect.x + rect.width >= tray.X - 400, still_wanted);
      return { program, session, icon, main_handle, before, root, root_box };
    } catch (error) {
      if (!(error instanceof PanelsGivenUp) || attempt === ROOT_PANEL_ATTEMPTS) throw error;
      console.log(`- ${error.message} (attempt ${attempt}); once more in a new process`);
      await stop_cleanly(program, session);
      ({ program, session } = await start({ args: ["--hidden"] }));
    }
  }
}

await run_smoke("tray", { limit_ms: 480_000 }, async (run) => {
  const { profile, step, start } = run;
  start_helper("dunst", []);
  // A notification sent before the daemon owns its name would make the bus start another one.
  await wait_for("the notification daemon on the session bus", async () =>
    execFileSync("dbus-send", ["--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
      "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.Notifications"], { encoding: "utf8" }).includes("boolean true")
      ? true
      : undefined);
  const tray = await start_tray();

  step("start hidden beside the tray");
  const first = await start({ args: ["--hidden"] });
  assert.equal(await first.session.execute_async(
    `const done = arguments[0];
     window.__fq_heard = [];
     Promise.all(["card-request", "tray-route"].map((event) =>
       window.__FQ_HOST__.listen(event, (payload) => window.__fq_heard.push([event, payload]))))
       .then(() => done(true), (e) => done(String(e)));`), true);
  const snapshot = { apps: [], generatedAt: "smoke" };
  assert.equal((await invoke_in_page(first.session, "card_snapshot", { snapshot })).ok, true);

  step("a left click on the icon shows the card beside it");
  const left_at = await embedded_icon(first.program, tray);
  xdotool("mousemove", String(left_at.x), String(left_at.y), "click", "1");
  // The card asks the main page for the newest snapshot. (Its page, loaded with the first snapshot,
  // asks the same as it starts, so the click's own request is checked by the unit tests.)
  assert.deepEqual(await heard_event(first.session, "card-request"), ["card-request", null]);
  const card = await wait_for("the card on screen", async () => geometry("^ferroquill$"));
  assert.ok(card.Y + card.HEIGHT <= tray.Y, `the card (${JSON.stringify(card)}) is not above the tray`);
  assert.ok(card.X + card.WIDTH >= tray.X - 400, "the card is not beside the tray");

  step("a notification's click leads the page to its screen");
  const target = JSON.stringify({ screen: "settings", section: "notifications" });
  // dunst reads markup in the body: tags written by a stranger must reach it as text.
  const body = 'A release went live <b>1.2</b> <a href="https://example.com/">notes</a> <img src="x.png" alt="pic"/> & more';
  const notified = await invoke_in_page(first.session, "notify", { title: "Smoke", body, target });
  assert.equal(notified.ok, true, JSON.stringify(notified));
  await wait_for("the notification on screen", async () =>
    Number(execFileSync("dunstctl", ["count", "displayed"], { encoding: "utf8" })) > 0 ? true : undefined);
  execFileSync("dunstctl", ["action", "0"]);
  assert.deepEqual(await heard_event(first.session, "tray-route"), ["tray-route", target]);
  execFileSync("dunstctl", ["close-all"]);
  const received = await wait_for("the notification in dunst's history", async () => {
    const history = JSON.parse(execFileSync("dunstctl", ["history"], { encoding: "utf8" }));
    return history.data[0].find((shown) => shown.summary.data === "Smoke")?.body.data;
  });
  assert.equal(received, 'A release went live &lt;b&gt;1.2&lt;/b&gt; &lt;a href=&quot;https://example.com/&quot;&gt;notes&lt;/a&gt; ' +
    '&lt;img src=&quot;x.png&quot; alt=&quot;pic&quot;/&gt; &amp; more');

  step("a right click opens the root panel beside the icon");
  const { program, session, icon, main_handle, before, root, root_box } = await open_root_panel(first, tray, run);
  assert.deepEqual(root.state.path, []);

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
    (await session.window_handles()).includes(root.handle) ? undefined : true);
  await session.switch_to(main_handle);

  step('"Quit" from the tray menu ends the program with code 0');
  // The right click opens the root menu panel, focused; a panel whose page does not report its
  // size within the program's watchdog gives way to the native menu at the pointer. Either takes
  // the keys once it is there.
  const known = await session.window_handles();
  const shown = program_windows(program).map((each) => each.id);
  const given_up = panels_given_up(profile);
  xdotool("mousemove", String(icon.x), String(icon.y), "click", "3");
  await wait_for("the root panel focused, or the native menu", async () => {
    if (panels_given_up(profile) > given_up) {
      return program_windows(program).some((each) => !shown.includes(each.id) && each.WIDTH > 1) ? true : undefined;
    }
    const handle = (await session.window_handles()).find((h) => !known.includes(h));
    if (!handle) return undefined;
    await session.switch_to(handle);
    return (await session.execute("return document.hasFocus();")) ? true : undefined;
  });
  xdotool("key", "Up", "Return");  // the menu's last item
  const ended = await exit_within(program, WAIT_LIMIT_MS);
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
  });
  assert.deepEqual(restored.state.path, [sub_item.key]);
  assert.equal(restored.state.pinned, true);
  assert.equal((await invoke_in_page(next_session, "menu_ready", { width: 200, height: 150 })).ok, true);
  await wait_for("the restored panel at its place", async () => {
    const rect = await next_session.window_rect();
    return rect.x === sub_box.x && rect.y === sub_box.y ? true : undefined;
  });
  await stop_cleanly(again, next_session);
});

