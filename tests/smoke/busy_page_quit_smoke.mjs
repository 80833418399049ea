// Smoke test of quitting while the main page's script is held busy, on an X11 system tray
// (trayer): the page never answers whether it may be left, so a quit may not wait for it. "Quit
// ferroquill" from the tray (the native menu, as the menu panels share the busy page's process)
// asks "The window does not answer. Quit anyway?" after the program's limit; "Wait" keeps the
// program, "Quit anyway" ends it. SIGTERM (a logout, a shutdown) ends it after the limit without
// asking. Each end saves the window state, as every quit does.
//
//   xvfb-run -a node tests/smoke/busy_page_quit_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import {
  answer_native_dialog,
  exit_within,
  find_window,
  PageLog,
  run_program_to_end,
  run_smoke,
  wait_for,
  xdotool,
} from "./program_harness.mjs";
import { web_processes } from "./processes.mjs";
import { click_icon, menu_windows, start_tray, wait_for_icon } from "./system_tray.mjs";

const QUESTION = "^The window does not answer";
const BUSY_LINE = "the page is held busy";
// The program's own limit for the page's answer is a few seconds; a busy machine adds to the
// time the program takes to end after it, never as much as this.
const END_LIMIT_MS = 60_000;

/**
 * Holds the page's script busy for good, the way a page caught in a loop is: a link handed over
 * by a second start sets it off, so the loop starts after this session's last answer, and it
 * tells the page log just before it starts. Answers the web processes it holds, which the
 * program's end leaves behind busy.
 */
async function hold_page_busy({ session, program }, { options, profile }) {
  const listening = await session.execute_async(
    `const [message, done] = arguments;
     const host = window.__FQ_HOST__;
     host.listen("deep-link", () => {
       host.invoke("log_webview", { level: "info", message });
       for (;;) {}
     }).then(() => done(true), (error) => done(String(error)));`,
    [BUSY_LINE],
  );
  assert.equal(listening, true);
  const page_log = new PageLog(profile);
  page_log.new_entries();
  const handed = await run_program_to_end(options.program, profile, ["ferroquill://settings"]);
  assert.deepEqual([handed.code, handed.signal], [0, null], handed.output);
  await wait_for("the page held busy", async () =>
    page_log.new_entries().some((entry) => entry.message === BUSY_LINE) ? true : undefined);
  return web_processes(program.child.pid);
}

/**
 * Chooses "Quit ferroquill", the tray menu's last item. A right click's menu panel never reports
 * ready while its page's process is busy: the native menu pops up in its place, and it is the
 * icon's own menu from then on.
 */
async function quit_from_tray(program, tray) {
  click_icon(tray, 3);
  await wait_for("the native tray menu", async () => menu_windows(program.child.pid)[0]);
  xdotool("key", "Up", "Return");
}

/** Waits for the question whether to quit anyway; the window state file goes, so only the quit writes it. */
async function question_with_state_removed(program, state_file) {
  await wait_for("the question whether to quit anyway", async () => {
    if (program.child.exitCode !== null) throw new Error(`the program ended unasked:\n${program.output()}`);
    return find_window(QUESTION);
  });
  rmSync(state_file, { force: true });
}

/** The program's end within END_LIMIT_MS with code 0 and the main window's state saved. */
async function assert_ended_with_state_saved(program, state_file) {
  assert.deepEqual(await exit_within(program, END_LIMIT_MS), { code: 0, signal: null }, program.output());
  const saved = JSON.parse(readFileSync(state_file, "utf8"));
  assert.ok(saved.main, `no main window in the saved window state: ${JSON.stringify(saved)}`);
}

function end_busy_processes(pids) {
  for (const pid of pids) {
    try {
      process.kill(pid, "SIGKILL");
    } catch {
      // ended with the program
    }
  }
}

await run_smoke("busy_page_quit", { limit_ms: 480_000 }, async (run) => {
  const { profile, step, start } = run;
  const tray = await start_tray();
  const state_file = join(profile.data_folder, ".window-state.json");

  step('a quit from the tray asks whether to quit anyway; "Wait" keeps the program');
  const first = await start();
  await wait_for_icon(tray);
  const held = await hold_page_busy(first, run);
  await quit_from_tray(first.program, tray);
  await answer_native_dialog(first.program, QUESTION, ["Escape"]);
  assert.equal(first.program.child.exitCode, null, first.program.output());

  step('asked again, "Quit anyway" ends the program with code 0, its window state saved');
  await quit_from_tray(first.program, tray);
  await question_with_state_removed(first.program, state_file);
  await answer_native_dialog(first.program, QUESTION, ["Tab", "Return"]);
  await assert_ended_with_state_saved(first.program, state_file);
  end_busy_processes(held);

  step("SIGTERM ends the program after the limit without asking, its window state saved");
  const second = await start();
  const held_again = await hold_page_busy(second, run);
  rmSync(state_file, { force: true });
  second.program.child.kill("SIGTERM");
  await assert_ended_with_state_saved(second.program, state_file);
  end_busy_processes(held_again);
});
