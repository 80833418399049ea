// Smoke test of the native tray menu that stands in for the menu panels, on an X11 system tray
// (trayer): while the pages cannot answer (their web process is stopped), a right click's root
// panel never reports ready, and the native menu pops up at the pointer in its place, with that
// click as its trigger. It holds the keyboard even with the pointer elsewhere, so keys choose its
// items; while the pages stay busy the tray icon's own native menu opens on right clicks and holds
// the pointer (a click elsewhere closes it). Once the pages answer again, the late panel reports
// and the panels are used again.
//
//   xvfb-run -a node tests/smoke/native_menu_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { exit_within, find_window, run_smoke, wait_for, xdotool } from "./program_harness.mjs";
import { web_processes } from "./processes.mjs";
import { click_icon, menu_windows, start_tray, wait_for_icon } from "./system_tray.mjs";

/** Waits until one of the program's menus is on screen; answers its geometry. */
const wait_for_menu = (program, what) =>
  wait_for(what, async () => menu_windows(program.child.pid)[0], 30_000, 100);

const wait_for_no_menu = (program, what) =>
  wait_for(what, async () => (menu_windows(program.child.pid).length === 0 ? true : undefined), 15_000, 100);

await run_smoke("native_menu", { limit_ms: 240_000 }, async ({ profile, step, start }) => {
  const tray = await start_tray();

  step("start hidden beside the tray");
  const { program } = await start({ args: ["--hidden"] });
  await wait_for_icon(tray);

  step("a right click while the pages cannot answer pops the native menu up instead of the panel");
  const stopped = web_processes(program.child.pid);
  assert.ok(stopped.length > 0, "the program has no web process");
  for (const pid of stopped) process.kill(pid, "SIGSTOP");
  try {
    click_icon(tray, 3);
    await wait_for("the host giving up the panels", async () =>
      readFileSync(join(profile.data_folder, "logs", "host.log"), "utf8").includes("the native menu is used") ? true : undefined,
    30_000, 250);
    await wait_for_menu(program, "the native menu at the pointer");
    // It pops up with the right click that asked for the panel: a menu without its trigger has
    // no device, button or time of its own for the grab, and GTK says so.
    assert.doesNotMatch(program.output(), /no trigger event for menu popup/);

    step("with the pointer elsewhere, Down and Return choose its first item, Open ferroquill");
    xdotool("mousemove", "5", "5");
    xdotool("key", "Down", "Return");
    await wait_for("the main window on screen", async () => find_window("^ferroquill$"), 30_000);
    await wait_for_no_menu(program, "the menu to close");

    step("while the pages stay busy, the tray icon's native menu closes on a click elsewhere");
    click_icon(tray, 3);
    await wait_for_menu(program, "the tray icon's native menu");
    xdotool("mousemove", "5", "5", "click", "1");
    await wait_for_no_menu(program, "the menu to close on a click elsewhere");
  } finally {
    for (const pid of stopped) process.kill(pid, "SIGCONT");
  }

  step("once the pages answer again, the late panel reports and the panels are used again");
  await wait_for("the host taking the panels back", async () =>
    readFileSync(join(profile.data_folder, "logs", "host.log"), "utf8").includes("the panels are used again") ? true : undefined,
  60_000, 250);

  step("asked to end, the program ends with code 0");
  program.child.kill("SIGTERM");
  assert.deepEqual(await exit_within(program, 30_000), { code: 0, signal: null }, program.output());
});
