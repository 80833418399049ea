// Runs the real program (a test build) under the current X display and drives its main window
// through WebKitWebDriver: the program is started with its inspector server on a loopback port and
// FERROQUILL_WEBDRIVER=1, the driver connects to it with --target. Every wait is bounded, and
// every process started here is killed by `stop_all` whatever happened.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import { processes_below } from "./processes.mjs";

// Limits only decide how long a failing run takes to say so: a busy machine may take many times
// as long as a quiet one for anything, so every wait is generous. A WebDriver request answers
// within its own limit, a condition of the page or the screen within WAIT_LIMIT_MS, and the
// program's start up to its booted page, or a read of every store through the tool, within
// READ_LIMIT_MS.
const REQUEST_TIMEOUT_MS = 90_000;
export const WAIT_LIMIT_MS = 120_000;
export const READ_LIMIT_MS = 240_000;
// What a failing run may still spend on telling what it saw.
const FAILURE_LOOK_MS = 10_000;
const started = new Set();
// Every program of the run, ended ones too: a failure tells what each of them wrote.
const programs = [];
// The WebDriver sessions not closed yet, newest last.
const open_sessions = [];
// The conditions being waited for now, outermost first: a run stopped at its time limit names them.
const waiting_for = [];

/** Thrown by a probe to end its wait at once: what it waits for can no longer come. */
export class WaitEnded extends Error {}

/**
 * Waits until `probe` answers something other than undefined, or fails after `limit_ms` naming
 * `what` and the probe's last error. An error of the probe counts as "not yet", but a WaitEnded
 * ends the wait with it.
 */
export async function wait_for(what, probe, limit_ms = WAIT_LIMIT_MS, every_ms = 100) {
  const started_at = Date.now();
  let last_error;
  waiting_for.push(what);
  try {
    for (;;) {
      try {
        const value = await probe();
        if (value !== undefined) return value;
      } catch (error) {
        if (error instanceof WaitEnded) throw error;
        last_error = error;
      }
      if (Date.now() - started_at > limit_ms) {
        const seconds = Math.round((Date.now() - started_at) / 1000);
        throw new Error(`timed out after ${seconds} s waiting for ${what}${last_error ? `: ${last_error.message}` : ""}`);
      }
      await sleep(every_ms);
    }
  } finally {
    waiting_for.splice(waiting_for.lastIndexOf(what), 1);
  }
}

export async function free_port() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const PAUSE = new Int32Array(new SharedArrayBuffer(4));

/** The processes whose environment points into the profile: the program and everything it started. */
function processes_of_profile(root) {
  const found = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry) || Number(entry) === process.pid) continue;
    try {
      if (readFileSync(`/proc/${entry}/environ`, "latin1").includes(`=${root}/`)) found.push(Number(entry));
    } catch {
      // gone meanwhile, or not ours
    }
  }
  return found;
}

/** Waits up to `limit_ms` for the profile's processes to end; answers those still running. */
function wait_for_processes_to_end(root, limit_ms) {
  const deadline = Date.now() + limit_ms;
  let running = processes_of_profile(root);
  while (running.length > 0 && Date.now() < deadline) {
    Atomics.wait(PAUSE, 0, 0, 100);
    running = processes_of_profile(root);
  }
  return running;
}

/** A fresh home, XDG folders and private runtime folder: one user's machine, on its own. */
export function make_profile() {
  const root = mkdtempSync(join(tmpdir(), "fq-smoke-"));
  const env = {
    HOME: join(root, "home"),
    XDG_DATA_HOME: join(root, "data"),
    XDG_CONFIG_HOME: join(root, "config"),
    XDG_CACHE_HOME: join(root, "cache"),
    XDG_RUNTIME_DIR: join(root, "runtime"),
  };
  for (const folder of Object.values(env)) mkdirSync(folder, { recursive: true, mode: 0o700 });
  return {
    root,
    env,
    data_folder: join(env.XDG_DATA_HOME, "dev.ferroquill.desktop"),
    /**
     * Removes the profile once nothing runs in it any more. The web view's own processes outlive
     * the program for a moment and write their caches into the profile while they end; what
     * still runs after a grace time (a stuck tool, a web process left behind) is killed, so no
     * run leaves work behind on a shared machine.
     */
    remove: () => {
      for (const pid of wait_for_processes_to_end(root, 10_000)) {
        try {
          process.kill(pid, "SIGKILL");
        } catch {
          // ended meanwhile
        }
      }
      wait_for_processes_to_end(root, 5_000);
      rmSync(root, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    },
  };
}

/**
 * Copies the demo workspace into the profile and points the program (and its tool) at it; with
 * `linked`, its folders are linked to the demo accounts in the profile's saved state, as
 * `make run` has them.
 */
export function use_demo_workspace(profile, { linked = false } = {}) {
  const script = new URL("../../scripts/demo-workspace.sh", import.meta.url).pathname;
  const args = [script, ...(linked ? ["--linked"] : []), join(profile.root, "demo")];
  // The saved state goes where the profile's program looks for it.
  const exports = execFileSync("bash", args, { encoding: "utf8", env: { ...process.env, ...profile.env } });
  // The script prints shell-quoted `export NAME=VALUE` lines; the shell itself unquotes them.
  const names = [...exports.matchAll(/^export (\w+)=/gm)].map((match) => match[1]);
  const values = execFileSync("bash", ["-c", `${exports}\nprintf '%s\\0' ${names.map((name) => `"$${name}"`).join(" ")}`], {
    encoding: "utf8",
  }).split("\0");
  names.forEach((name, n) => (profile.env[name] = values[n]));
}

function track(child, name) {
  const output = [];
  const keep = (chunk) => {
    output.push(chunk.toString());
    if (output.length > 400) output.shift();
  };
  child.stdout?.on("data", keep);
  child.stderr?.on("data", keep);
  const exited = new Promise((resolve) => child.once("exit", (code, signal) => resolve({ code, signal })));
  const handle = { child, name, exited, output: () => output.join("") };
  started.add(handle);
  exited.then(() => started.delete(handle));
  if (name === "program") programs.push(handle);
  return handle;
}

/** Starts a helper program the test needs beside the program (a tray, a notification daemon). */
export function start_helper(command, args) {
  return track(spawn(command, args, { stdio: "ignore" }), command);
}

function program_env(profile, extra) {
  // The sanitizer build's leak report would turn a clean exit into a failure: GTK keeps its
  // caches until the process ends.
  const asan = [process.env.ASAN_OPTIONS, "detect_leaks=0"].filter(Boolean).join(":");
  return { ...process.env, ...profile.env, ASAN_OPTIONS: asan, ...extra };
}

/** Starts the program with WebDriver allowed and extra environment; answers its handle and inspector port. */
export async function start_program(program, profile, args = [], extra_env = {}) {
  const inspector_port = await free_port();
  const env = program_env(profile, {
    ...extra_env,
    FERROQUILL_WEBDRIVER: "1",
    WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector_port}`,
  });
  const started_at = Date.now();
  const handle = track(spawn(program, args, { env, stdio: ["ignore", "pipe", "pipe"] }), "program");
  return { ...handle, inspector_port, started_at };
}

/** Starts the program as a user would, with extra environment; answers its handle. */
export function start_plain_program(program, profile, args = [], extra_env = {}) {
  const env = program_env(profile, extra_env);
  delete env.FERROQUILL_WEBDRIVER;
  const started_at = Date.now();
  return { ...track(spawn(program, args, { env, stdio: ["ignore", "pipe", "pipe"] }), "program"), started_at };
}

/** Runs the program to its end (a second start); answers its exit. */
export async function run_program_to_end(program, profile, args, limit_ms = WAIT_LIMIT_MS) {
  const handle = track(spawn(program, args, { env: program_env(profile, {}), stdio: ["ignore", "pipe", "pipe"] }), "second start");
  const timer = setTimeout(() => handle.child.kill("SIGKILL"), limit_ms);
  const result = await handle.exited;
  clearTimeout(timer);
  return { ...result, output: handle.output() };
}

/** Asks the program to end (SIGTERM) and waits for it; kills it after the time limit. */
export async function stop_program(handle, limit_ms = WAIT_LIMIT_MS) {
  if (handle.child.exitCode !== null || handle.child.signalCode !== null) return handle.exited;
  handle.child.kill("SIGTERM");
  const timer = setTimeout(() => handle.child.kill("SIGKILL"), limit_ms);
  const result = await handle.exited;
  clearTimeout(timer);
  return result;
}

/** The program's exit if it ends by itself within `limit_ms`, else {code: "still running"}. */
export function exit_within(program, limit_ms) {
  return Promise.race([program.exited, sleep(limit_ms).then(() => ({ code: "still running" }))]);
}

/** Closes the session and asks the program to end; fails unless it ended with code 0. */
export async function stop_cleanly(program, session) {
  await session.close();
  assert.deepEqual(await stop_program(program), { code: 0, signal: null }, program.output());
}

export function stop_all() {
  for (const handle of started) handle.child.kill("SIGKILL");
}

async function request(base, method, path, body, limit_ms = REQUEST_TIMEOUT_MS) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(limit_ms),
  });
  const answer = await response.json();
  if (!response.ok) {
    const error = answer?.value ?? {};
    throw new Error(`${method} ${path}: ${error.error ?? response.status}: ${error.message ?? ""}`);
  }
  return answer.value;
}

/**
 * Keeps a look of the window beside the test's other artifacts. The picture is not what a test
 * checks: under load the driver has once left a screenshot unanswered past the request limit
 * while the page answered every script, so a missing picture is noted and the test goes on to
 * its own conditions, which still fail a page that stopped answering.
 */
export async function keep_screenshot(session, file) {
  try {
    writeFileSync(file, await session.screenshot());
  } catch (error) {
    console.log(`no screenshot kept as ${file}: ${error.message}`);
  }
}

/** A WebDriver session on the program's main window (and its menu panels, as windows). */
export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }
  url() {
    return request(this.base, "GET", `/session/${this.id}/url`);
  }
  /** Runs `script` (a function body) in the page with `args`. */
  execute(script, args = []) {
    return request(this.base, "POST", `/session/${this.id}/execute/sync`, { script, args });
  }
  /** Runs `script` in the page; it ends by calling its last argument with the answer. */
  execute_async(script, args = []) {
    return request(this.base, "POST", `/session/${this.id}/execute/async`, { script, args });
  }
  window_handles() {
    return request(this.base, "GET", `/session/${this.id}/window/handles`);
  }
  window_handle() {
    return request(this.base, "GET", `/session/${this.id}/window`);
  }
  /** The current window's outer place and size: {x, y, width, height}. */
  window_rect() {
    return request(this.base, "GET", `/session/${this.id}/window/rect`);
  }
  switch_to(handle) {
    return request(this.base, "POST", `/session/${this.id}/window`, { handle });
  }
  async screenshot() {
    return Buffer.from(await request(this.base, "GET", `/session/${this.id}/screenshot`), "base64");
  }
  close() {
    const open = open_sessions.indexOf(this);
    if (open >= 0) open_sessions.splice(open, 1);
    return request(this.base, "DELETE", `/session/${this.id}`);
  }
}

/** Starts WebKitWebDriver for the running program, on a port of its own; answers its address and handle. */
async function start_driver(driver, program_handle) {
  const port = await free_port();
  const base = `http://127.0.0.1:${port}`;
  const handle = track(
    spawn(driver, [`--port=${port}`, `--target=127.0.0.1:${program_handle.inspector_port}`], { stdio: ["ignore", "pipe", "pipe"] }),
    "driver",
  );
  await wait_for("the driver to answer", async () => ((await request(base, "GET", "/status")).ready ? true : undefined));
  return { base, handle };
}

// The driver holds one session at a time and refuses another while it has one.
const SESSION_REFUSED = /Maximum number of active sessions/;
const SESSION_ENDED = /invalid session id/;

/**
 * Starts WebKitWebDriver for the running program and opens a session on its loaded main page.
 * The program opens its inspector port while it starts: the session is asked for until it
 * answers. A session made while the first page still loads may end with that load: only one that
 * outlives it is kept, and one given up on is deleted, or the driver would refuse the next.
 */
export async function connect_driver(driver, program_handle) {
  let current = await start_driver(driver, program_handle);
  return wait_for(
    "a WebDriver session on the loaded main page",
    async () => {
      let created;
      try {
        // The driver answers once the program's engine made the session, late on a busy machine.
        created = await request(current.base, "POST", "/session", { capabilities: { alwaysMatch: {} } }, READ_LIMIT_MS);
      } catch (error) {
        // A session whose answer came too late is still open in the driver under an id nobody
        // knows: only a new driver takes sessions again.
        if (SESSION_REFUSED.test(error.message) || error.name === "TimeoutError") {
          current.handle.child.kill("SIGKILL");
          current = await start_driver(driver, program_handle);
        }
        throw error;
      }
      const session = new Session(current.base, created.sessionId);
      const loaded = await wait_for(
        "the page to load",
        async () => {
          try {
            return (await session.execute("return document.readyState;")) === "complete" ? true : undefined;
          } catch (error) {
            if (SESSION_ENDED.test(error.message)) return false;
            throw error;
          }
        },
        WAIT_LIMIT_MS,
      ).catch(() => false);
      if (loaded) {
        open_sessions.push(session);
        return session;
      }
      await session.close().catch(() => undefined);
      return undefined;
    },
    READ_LIMIT_MS,
    250,
  );
}

/** Waits until the main page has drawn (the boot contract's `data-booted`). */
export function wait_for_boot(session, limit_ms = READ_LIMIT_MS) {
  return wait_for(
    "the main page to boot",
    async () =>
      (await session.execute('return document.documentElement.getAttribute("data-booted");')) === "1"
        ? true
        : undefined,
    limit_ms,
  );
}

/**
 * Calls a host command from inside the page; answers {ok, value} as the page saw it. The value
 * travels as JSON text: WebDriver's own transfer does not keep the order of object members.
 */
export async function invoke_in_page(session, command, args = {}) {
  const answer = await session.execute_async(
    `const [command, args, done] = arguments;
     window.__FQ_HOST__.invoke(command, args).then(
       (value) => done({ ok: true, text: JSON.stringify(value) }),
       (value) => done({ ok: false, text: JSON.stringify(value) }));`,
    [command, args],
  );
  return { ok: answer.ok, value: answer.text === undefined ? undefined : JSON.parse(answer.text) };
}

/** Resident memory of the program and of every process below it (the web view's processes). */
export function memory_of_tree(pid) {
  const field = (pid, file, name) => {
    try {
      const line = readFileSync(`/proc/${pid}/${file}`, "utf8").split("\n").find((l) => l.startsWith(`${name}:`));
      return line ? Number(line.split(/\s+/)[1]) : 0;
    } catch {
      return 0;
    }
  };
  const tree = [pid, ...processes_below(pid).map((each) => each.pid)];
  const name = (each) => {
    try {
      return readFileSync(`/proc/${each}/comm`, "utf8").trim();
    } catch {
      return "?";
    }
  };
  const per_process = tree.map((each) => ({ name: name(each), pss_kib: field(each, "smaps_rollup", "Pss") }));
  return {
    host_rss_kib: field(pid, "status", "VmRSS"),
    tree_pss_kib: per_process.reduce((sum, each) => sum + each.pss_kib, 0),
    processes: tree.length,
    per_process,
  };
}

/**
 * Clicks the first enabled element of `selector` whose trimmed text is `text` (any text when null);
 * false when none is there yet.
 */
export function click_text(session, selector, text) {
  return session.execute(
    `const [selector, text] = arguments;
     const found = [...document.querySelectorAll(selector)].find((each) => (text === null || each.textContent.trim() === text) && !each.disabled);
     if (found) found.click();
     return Boolean(found);`,
    [selector, text],
  );
}

/** Waits until an enabled element of `selector` with the text `text` is there, and clicks it. */
export function click_when_there(session, selector, text, limit_ms = WAIT_LIMIT_MS) {
  return wait_for(`${text} (${selector})`, async () => ((await click_text(session, selector, text)) ? true : undefined), limit_ms);
}

/** The trimmed texts of every element of `selector`. */
export function texts_of(session, selector) {
  return session.execute(`return [...document.querySelectorAll(arguments[0])].map((each) => each.textContent.trim());`, [selector]);
}

/**
 * From now on the page keeps every title its toasts show, in order, in `window.__fq_toasts`: a
 * toast closes by itself after a few seconds, sooner than a busy machine may let a test look.
 * Answers how many were kept before (0 the first time), to give to `wait_for_toast`.
 */
export function record_toasts(session) {
  return session.execute(
    `if (!window.__fq_toasts) {
       window.__fq_toasts = [];
       // A toast's title may change in place (a job's toast at its end): each text counts.
       const shown = new WeakMap();
       const look = () => {
         for (const title of document.querySelectorAll(".toast-title")) {
           const text = title.textContent.trim();
           if (shown.get(title) !== text) {
             shown.set(title, text);
             window.__fq_toasts.push(text);
           }
         }
       };
       new MutationObserver(look).observe(document.body, { childList: true, subtree: true, characterData: true });
       look();
     }
     return window.__fq_toasts.length;`,
  );
}

/** Waits until a toast titled `title` was shown after the first `since` that `record_toasts` kept. */
export function wait_for_toast(session, title, since) {
  return wait_for(`the toast "${title}"`, async () => {
    const shown = await session.execute("return window.__fq_toasts.slice(arguments[0]);", [since]);
    return shown.includes(title) ? true : undefined;
  });
}

/** The app folders the host has registered, as it lists them to the page. */
export async function registered_folders(session) {
  const folders = await invoke_in_page(session, "projects_list");
  if (!folders.ok) throw new Error(`projects_list: ${JSON.stringify(folders.value)}`);
  return folders.value;
}

// The demo folders and the store accounts each of them uses, as the user links them on the app
// folders screen: the demo registry holds the folders only.
const DEMO_LINKS = {
  "Star Run": ["demo-play", "demo-app-store"],
  "Pocket Ledger": [null, "demo-app-store"],
  "Tide Notes": ["demo-play", null],
};

/** Links the demo workspace's folders to their store accounts through the host, once the page lists them. */
export async function link_demo_accounts(session) {
  await wait_for("the demo folders in the side bar", async () => {
    const listed = await texts_of(session, ".side-app-name");
    return Object.keys(DEMO_LINKS).every((name) => listed.includes(name)) ? true : undefined;
  });
  const accounts = await invoke_in_page(session, "accounts_list");
  if (!accounts.ok) throw new Error(`accounts_list: ${JSON.stringify(accounts.value)}`);
  const account = (kind, name) => accounts.value.find((each) => each.kind === kind && each.profile === name)?.id ?? null;
  const folders = await registered_folders(session);
  for (const [name, [play, apple]] of Object.entries(DEMO_LINKS)) {
    const folder = folders.find((each) => each.name === name);
    if (!folder) throw new Error(`${name} is not a registered folder`);
    const linked = await invoke_in_page(session, "project_set_accounts", {
      id: folder.id,
      play: play && account("play", play),
      apple: apple && account("apple", apple),
    });
    if (!linked.ok) throw new Error(`project_set_accounts ${name}: ${JSON.stringify(linked.value)}`);
  }
}

export const xdotool = (...args) => execFileSync("xdotool", args, { encoding: "utf8" });

/**
 * The id of the first visible top-level X window whose name matches the pattern, or undefined.
 * Only windows right below the root count (no window manager reparents them here): the tray
 * icon's own window inside the system tray carries the program's name too, and would stand in
 * for a card or main window that is not on screen yet.
 */
export function find_window(name) {
  try {
    return xdotool("search", "--maxdepth", "1", "--onlyvisible", "--name", name).trim().split("\n").filter(Boolean)[0];
  } catch {
    return undefined; // xdotool fails when nothing matches
  }
}

/** The X window's place and size on the screen: X, Y, WIDTH and HEIGHT, as numbers. */
export function window_geometry(window) {
  const shell = xdotool("getwindowgeometry", "--shell", window).trim().split("\n");
  return Object.fromEntries(shell.map((line) => line.split("=")).map(([key, value]) => [key, Number(value)]));
}

export function visible_window_names() {
  try {
    const ids = xdotool("search", "--onlyvisible", "--name", ".").trim().split("\n").filter(Boolean);
    return ids.map((id) => xdotool("getwindowname", id).trim());
  } catch {
    return [];
  }
}

/** Waits until the program's main window is on screen; answers its X window id. */
export function main_window() {
  return wait_for("the main window", async () => find_window("^ferroquill$"));
}

/** Waits for the program's native dialog whose title matches `title` and gives it the focus. */
async function focus_dialog(program, title, limit_ms) {
  const dialog = await wait_for(
    `the dialog ${title}`,
    async () => {
      // An ended program shows no dialog any more: no use waiting out the limit for it.
      if (program.child.exitCode !== null) throw new WaitEnded(`the program ended unasked:\n${program.output()}`);
      return find_window(title);
    },
    limit_ms,
  ).catch((error) => {
    throw new Error(`${error.message}\nwindows on screen: ${visible_window_names().join(" | ")}`);
  });
  // No window manager gives the dialog the focus here.
  xdotool("windowfocus", "--sync", dialog);
}

/**
 * Waits for the program's native dialog whose title matches `title`, answers it with `keys`
 * and waits until it is gone. The program's questions start on their safe button: "Escape"
 * declines, "Tab Return" takes the other button.
 */
export async function answer_native_dialog(program, title, keys, limit_ms = WAIT_LIMIT_MS) {
  await focus_dialog(program, title, limit_ms);
  xdotool("key", "--clearmodifiers", ...keys);
  await wait_for(`the dialog ${title} to go`, async () => (find_window(title) ? undefined : true));
}

/**
 * Real clicks near the main window's lower left corner until the page has seen one: the engine
 * asks before leaving only pages the user touched, and a window just drawn may miss the first.
 */
export async function touch_main_window(session) {
  const main = await main_window();
  await wait_for(
    "the page to see a click",
    async () => {
      const shape = window_geometry(main);
      xdotool("mousemove", String(shape.X + 8), String(shape.Y + shape.HEIGHT - 8), "click", "1");
      return (await session.execute("return navigator.userActivation.hasBeenActive;")) ? true : undefined;
    },
    WAIT_LIMIT_MS,
    500,
  );
  return main;
}

/** A real click on the middle of the page element `selector` in the main window `main`. */
export async function click_in_window(session, main, selector) {
  const place = await session.execute(
    `const element = document.querySelector(arguments[0]);
     // At once: a smooth scroll would move the element after it was measured.
     element?.scrollIntoView({ block: "center", behavior: "instant" });
     const box = element?.getBoundingClientRect();
     return box ? { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) } : null;`,
    [selector],
  );
  if (!place) throw new Error(`nothing to click at ${selector}`);
  const shape = window_geometry(main);
  // The page fills the window: it draws its own title bar.
  xdotool("mousemove", String(shape.X + place.x), String(shape.Y + place.y), "click", "1");
}

/** Gives the X window the keyboard focus: no window manager does it here. */
export function focus_window(window) {
  xdotool("windowfocus", "--sync", window);
}

/** Presses keys (xdotool names) in the window. */
export function press_keys(window, ...keys) {
  focus_window(window);
  xdotool("key", "--clearmodifiers", ...keys);
}

/** Types `text` with real key presses into the main window's focused element. */
export function type_into_main_window(main, text) {
  focus_window(main);
  xdotool("type", "--delay", "20", text);
}

/**
 * Clicks the page's text field `selector` for real until it holds the keyboard focus, then types
 * `text` at its end with real key presses (the click puts the caret anywhere in the text).
 */
export async function type_at_end_of(session, main, selector, text) {
  await wait_for(
    "the field's focus after a click",
    async () => {
      focus_window(main);
      await click_in_window(session, main, selector);
      const focused = await session.execute("return document.hasFocus() && document.activeElement === document.querySelector(arguments[0]);", [selector]);
      return focused ? true : undefined;
    },
    WAIT_LIMIT_MS,
    500,
  );
  press_keys(main, "ctrl+End");
  type_into_main_window(main, text);
}

const count_ended = (program) => program.output().split("automation session ended").length - 1;

/**
 * While a WebDriver session lasts, the engine lets every page go without asking, as WebDriver
 * wants: a leave question comes only once the engine itself has let the session go.
 */
export async function end_session(session, program) {
  const ended_before = count_ended(program);
  await session.close();
  await wait_for("the engine to end the session", async () => (count_ended(program) > ended_before ? true : undefined));
}

/**
 * Answers the program's native file dialog whose title matches `title` with `path`, typed into
 * its location field. A folder dialog takes the folder it shows: the path ends with "/" to open
 * it first.
 */
export async function choose_in_file_dialog(program, title, path, limit_ms = WAIT_LIMIT_MS) {
  await focus_dialog(program, title, limit_ms);
  // The dialog starts on its recent files, where a typed path opens nothing: the home folder
  // first puts it into its folder view.
  xdotool("key", "--clearmodifiers", "alt+Home");
  xdotool("key", "--clearmodifiers", "ctrl+l");
  xdotool("type", "--delay", "10", path);
  // While the field still completes the typed path, it takes Return for itself: press again.
  let presses = 0;
  await wait_for(
    `the file dialog ${title} to go`,
    async () => {
      if (!find_window(title)) return true;
      if (presses < 5) {
        presses += 1;
        xdotool("key", "--clearmodifiers", "Return");
      }
      return undefined;
    },
    WAIT_LIMIT_MS,
    1_000,
  );
}

/** Opens an app's tab from the side bar: its section, then the tab among the section's views. */
export async function open_app_tab(session, app_name, section_label, tab) {
  await click_when_there(session, ".side-app-name", app_name);
  await click_when_there(session, ".app-section-strip [role=tab] .tab-label", section_label);
  await wait_for(`the tab ${tab}`, async () => {
    const shown = await session.execute('return document.querySelector(".app-tabpanel")?.dataset.tab ?? null;');
    if (shown === tab) return true;
    await session.execute(
      `const view = [...document.querySelectorAll(".section-view")].find((each) => each.textContent.trim() === arguments[0]);
       view?.click();`,
      [tab_label_of(tab)],
    );
    return undefined;
  });
}

const TAB_LABELS = { releases: "Releases", reviews: "Reviews", appinfo: "App info", testflight: "TestFlight" };
const tab_label_of = (tab) => TAB_LABELS[tab] ?? tab;

/** Imports the accounts' app lists with the page's button; waits until `names` are in the side bar. */
export async function import_demo_store_apps(session, names) {
  await click_when_there(session, "button", "Import apps");
  await wait_for(`${names.join(", ")} in the side bar`, async () => {
    const listed = await session.execute('return [...document.querySelectorAll(".side-app-name")].map((each) => each.textContent);');
    return names.every((name) => listed.includes(name)) ? true : undefined;
  }, READ_LIMIT_MS, 250);
}

/**
 * The page's log in the profile ("webview.log"), read on from where the last look ended. Errors and
 * promise rejections nobody handled are faults; store errors the page shows as such are not.
 */
export class PageLog {
  constructor(profile) {
    this.file = join(profile.data_folder, "logs", "webview.log");
    this.read_to = 0;
  }
  /** The new entries: {level, message}, a message's later lines included. */
  new_entries() {
    let text;
    try {
      text = readFileSync(this.file, "utf8");
    } catch {
      return [];
    }
    // The file is only appended to; a shorter one was rotated and starts afresh.
    if (text.length < this.read_to) this.read_to = 0;
    const fresh = text.slice(this.read_to);
    const complete = fresh.lastIndexOf("\n") + 1;
    this.read_to += complete;
    const entries = [];
    for (const line of fresh.slice(0, complete).split("\n")) {
      const head = /^\S+ (\w+)\s+\[webview\] (.*)$/.exec(line);
      if (head) entries.push({ level: head[1], message: head[2] });
      else if (line.startsWith("    ") && entries.length > 0) entries.at(-1).message += `\n${line.slice(4)}`;
    }
    return entries;
  }
  /** The new faults, each as its level and the first line of its message (the rest is its stack). */
  new_faults() {
    return this.new_entries()
      .filter((entry) => entry.level === "error" || entry.message.startsWith("unhandledrejection:"))
      .map((entry) => `${entry.level} ${entry.message.split("\n")[0]}`);
  }
}

/** Reads every store once more with the page's own button; waits for the read line's end. */
export async function read_all_stores(session, limit_ms = READ_LIMIT_MS) {
  // Automatic reading may have started the first read already; either way, one more forced read.
  await wait_for("a read button", async () =>
    (await click_text(session, "button", "Read the stores")) || (await click_text(session, "button", "Refresh all")) ? true : undefined,
  );
  await wait_for("the read line's end", async () =>
    (await session.execute('return document.querySelector(".reader-text")?.textContent ?? "";')) === "Everything read" ? true : undefined,
  limit_ms, 250);
}

/**
 * Starts the program with WebDriver allowed and waits for its main page; `link_accounts` links the
 * demo folders, `env` is handed to the program and its tool (the stand-in tool's test switches).
 */
async function start_booted(options, profile, { args = [], link_accounts = false, env = {} } = {}) {
  const program = await start_program(options.program, profile, args, env);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  if (link_accounts) await link_demo_accounts(session);
  return { program, session };
}

/** The named command-line options, each required. */
function required_options(names) {
  const { values } = parseArgs({ options: Object.fromEntries(names.map((name) => [name, { type: "string" }])) });
  for (const name of names) {
    if (!values[name]) throw new Error(`--${name} is required`);
  }
  return values;
}

const within = (limit_ms, promise) => Promise.race([promise, sleep(limit_ms).then(() => undefined)]);

function tell_program_outputs() {
  for (const program of programs) console.error(`--- output of the program ${program.child.pid} ---\n${program.output()}`);
}

/** What a failed run saw: every program's output, the page's text and a screenshot of the newest session. */
async function tell_failure(name, artifacts) {
  tell_program_outputs();
  const session = open_sessions.at(-1);
  if (!session) return;
  const shown = await within(FAILURE_LOOK_MS, session.execute("return document.body.innerText;").catch(() => undefined));
  if (shown !== undefined) console.error(`--- on screen ---\n${shown}`);
  const png = await within(FAILURE_LOOK_MS, session.screenshot().catch(() => undefined));
  if (png) writeFileSync(join(artifacts, `${name}-failure.png`), png);
}

/**
 * The frame of one smoke test, run as
 *   node tests/smoke/<name>_smoke.mjs --program PATH --driver PATH --artifacts FOLDER [--<extra> VALUE]
 * The body gets the options, a fresh profile (holding the demo workspace with `demo`), `step` to
 * say what it checks next, and `start({ args, link_accounts, env })` for the program with a WebDriver
 * session on its booted page; it fails by throwing. Whatever happens, the run ends within
 * `limit_ms`, every process it started is killed, the host log is kept beside the screenshots and
 * the profile is removed; a failure also keeps what the program wrote and what the page showed.
 */
export async function run_smoke(name, { limit_ms, demo = false, extra_options = [] }, body) {
  const options = required_options(["program", "driver", "artifacts", ...extra_options]);
  mkdirSync(options.artifacts, { recursive: true });
  const title = `${name} smoke test`;
  const steps = [];
  const step = (text) => {
    steps.push(text);
    console.log(`- ${text}`);
  };
  const at_step = () => (steps.length > 0 ? ` at "${steps.at(-1)}"` : "");
  const waiting = () => (waiting_for.length > 0 ? ` while waiting for ${waiting_for.join(", within that for ")}` : "");
  const profile = make_profile();
  let cleaned = false;
  const clean_up = () => {
    if (cleaned) return;
    cleaned = true;
    stop_all();
    try {
      const host_log = join(profile.data_folder, "logs", "host.log");
      if (existsSync(host_log)) copyFileSync(host_log, join(options.artifacts, `${name}-host.log`));
    } finally {
      profile.remove();
    }
  };
  // Ends the run at once: nothing awaited may hold it any longer.
  const abandon = (why) => {
    console.error(`${title} stopped${at_step()}${waiting()}: ${why}`);
    tell_program_outputs();
    clean_up();
    process.exit(1);
  };
  const limit = setTimeout(() => abandon(`over its time limit of ${limit_ms / 1000} s`), limit_ms);
  process.on("uncaughtException", (error) => abandon(error.stack ?? String(error)));
  process.on("unhandledRejection", (error) => abandon(error?.stack ?? String(error)));
  for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => abandon(signal));

  let failed = false;
  try {
    if (demo) use_demo_workspace(profile);
    await body({ options, profile, step, start: (how) => start_booted(options, profile, how) });
    console.log(`${title} passed`);
  } catch (error) {
    failed = true;
    console.error(`${title} failed${at_step()}:`, error);
    await tell_failure(name, options.artifacts);
  } finally {
    clearTimeout(limit);
    clean_up();
  }
  process.exit(failed ? 1 : 0);
}
