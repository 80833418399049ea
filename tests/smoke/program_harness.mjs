// Runs the real program (a test build) under the current X display and drives its main window
// through WebKitWebDriver: the program is started with its inspector server on a loopback port and
// FERROQUILL_WEBDRIVER=1, the driver connects to it with --target. Every wait is bounded, and
// every process started here is killed by `stop_all` whatever happened.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

const REQUEST_TIMEOUT_MS = 30_000;
const started = new Set();

/** Waits until `probe` answers something other than undefined, or fails after `limit_ms`. */
export async function wait_for(what, probe, limit_ms = 30_000, every_ms = 100) {
  const deadline = Date.now() + limit_ms;
  let last_error;
  for (;;) {
    try {
      const value = await probe();
      if (value !== undefined) return value;
    } catch (error) {
      last_error = error;
    }
    if (Date.now() > deadline) {
      throw new Error(`timed out waiting for ${what}${last_error ? `: ${last_error.message}` : ""}`);
    }
    await sleep(every_ms);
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
    remove: () => remove_folder(root),
  };
}

const PAUSE = new Int32Array(new SharedArrayBuffer(4));

/**
 * The web view's own processes may still be writing their caches for a moment after the program
 * ended: each try lists the folder anew (rmSync's own retries only retry the folder it emptied).
 */
function remove_folder(folder, tries = 20) {
  for (let attempt = 1; ; attempt += 1) {
    try {
      rmSync(folder, { recursive: true, force: true });
      return;
    } catch (error) {
      if (attempt === tries) throw error;
      Atomics.wait(PAUSE, 0, 0, 250);
    }
  }
}

/** Ends the whole test run when it outlives `limit_ms`; answers the timer, for clearTimeout. */
export function limit_run(name, limit_ms) {
  return setTimeout(() => {
    console.error(`${name}: over its time limit`);
    stop_all();
    process.exit(1);
  }, limit_ms);
}

/** Copies the demo workspace into the profile and points the program (and its tool) at it. */
export function use_demo_workspace(profile) {
  const script = new URL("../../scripts/demo-workspace.sh", import.meta.url).pathname;
  const exports = execFileSync("bash", [script, join(profile.root, "demo")], { encoding: "utf8" });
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
  return handle;
}

function program_env(profile, extra) {
  // The sanitizer build's leak report would turn a clean exit into a failure: GTK keeps its
  // caches until the process ends.
  const asan = [process.env.ASAN_OPTIONS, "detect_leaks=0"].filter(Boolean).join(":");
  return { ...process.env, ...profile.env, ASAN_OPTIONS: asan, ...extra };
}

/** Starts the program with WebDriver allowed; answers its handle and inspector port. */
export async function start_program(program, profile, args = []) {
  const inspector_port = await free_port();
  const env = program_env(profile, {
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
export async function run_program_to_end(program, profile, args, limit_ms = 20_000) {
  const handle = track(spawn(program, args, { env: program_env(profile, {}), stdio: ["ignore", "pipe", "pipe"] }), "second start");
  const timer = setTimeout(() => handle.child.kill("SIGKILL"), limit_ms);
  const result = await handle.exited;
  clearTimeout(timer);
  return { ...result, output: handle.output() };
}

/** Asks the program to end (SIGTERM) and waits for it; kills it after the time limit. */
export async function stop_program(handle, limit_ms = 20_000) {
  if (handle.child.exitCode !== null || handle.child.signalCode !== null) return handle.exited;
  handle.child.kill("SIGTERM");
  const timer = setTimeout(() => handle.child.kill("SIGKILL"), limit_ms);
  const result = await handle.exited;
  clearTimeout(timer);
  return result;
}

export function stop_all() {
  for (const handle of started) handle.child.kill("SIGKILL");
}

async function request(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS),
  });
  const answer = await response.json();
  if (!response.ok) {
    const error = answer?.value ?? {};
    throw new Error(`${method} ${path}: ${error.error ?? response.status}: ${error.message ?? ""}`);
  }
  return answer.value;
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
    return request(this.base, "DELETE", `/session/${this.id}`);
  }
}

/** Starts WebKitWebDriver for the running program and opens a session on it. */
export async function connect_driver(driver, program_handle) {
  const port = await free_port();
  const base = `http://127.0.0.1:${port}`;
  track(spawn(driver, [`--port=${port}`, `--target=127.0.0.1:${program_handle.inspector_port}`], { stdio: ["ignore", "pipe", "pipe"] }), "driver");
  await wait_for("the driver", async () => ((await request(base, "GET", "/status")).ready ? true : undefined));
  // The program opens its inspector port while it starts: try until it answers.
  const created = await wait_for(
    "a WebDriver session",
    () => request(base, "POST", "/session", { capabilities: { alwaysMatch: {} } }),
    60_000,
    250,
  );
  return new Session(base, created.sessionId);
}

/** Waits until the main page has drawn (the boot contract's `data-booted`). */
export function wait_for_boot(session, limit_ms = 30_000) {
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
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // gone meanwhile
    }
  }
  const field = (pid, file, name) => {
    try {
      const line = readFileSync(`/proc/${pid}/${file}`, "utf8").split("\n").find((l) => l.startsWith(`${name}:`));
      return line ? Number(line.split(/\s+/)[1]) : 0;
    } catch {
      return 0;
    }
  };
  const tree = [pid];
  for (let i = 0; i < tree.length; i += 1) tree.push(...(children.get(tree[i]) ?? []));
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

/** The id of the first visible X window whose name matches the pattern, or undefined. */
export function find_window(name_pattern) {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", name_pattern], { encoding: "utf8" })
      .trim()
      .split("\n")
      .filter(Boolean)[0];
  } catch {
    return undefined; // xdotool fails when nothing matches
  }
}

/**
 * Waits for the program's native dialog whose title matches and answers it with the keyboard
 * (["Tab", "Return"] takes the confirming button, the dialogs' default being Cancel).
 */
export async function answer_native_dialog(program, title_pattern, keys, limit_ms = 30_000) {
  const dialog = await wait_for(
    `the dialog ${title_pattern}`,
    async () => {
      if (program.child.exitCode !== null) throw new Error(`the program ended unasked:\n${program.output()}`);
      return find_window(title_pattern);
    },
    limit_ms,
    250,
  );
  // No window manager gives the dialog the focus here.
  execFileSync("xdotool", ["windowfocus", "--sync", dialog]);
  execFileSync("xdotool", ["key", "--clearmodifiers", ...keys]);
  await wait_for("the dialog to go", async () => (find_window(title_pattern) ? undefined : true), 10_000);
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

// The demo folders and their store accounts (Google Play, App Store profiles), as the app folders
// screen links them.
const DEMO_FOLDER_ACCOUNTS = {
  "Star Run": ["demo-play", "demo-app-store"],
  "Pocket Ledger": [null, "demo-app-store"],
  "Tide Notes": ["demo-play", null],
};

/** Links the demo workspace's folders to their store accounts through the host. */
export async function link_demo_folders(session) {
  const answer = async (command, args) => {
    const { ok, value } = await invoke_in_page(session, command, args);
    if (!ok) throw new Error(`${command}: ${JSON.stringify(value)}`);
    return value;
  };
  const accounts = await answer("accounts_list");
  const account = (kind, profile) => profile && (accounts.find((each) => each.kind === kind && each.profile === profile)?.id ?? null);
  const folders = (await answer("projects_list")).map((each) => each.project ?? each);
  for (const [name, [play, apple]] of Object.entries(DEMO_FOLDER_ACCOUNTS)) {
    const folder = folders.find((each) => each.name === name);
    if (!folder) throw new Error(`${name} is no registered folder`);
    await answer("project_set_accounts", { id: folder.id, play: account("play", play), apple: account("apple", apple) });
  }
}

/** Imports the accounts' app lists with the page's button; waits until `names` are in the side bar. */
export async function import_demo_store_apps(session, names) {
  await wait_for("the import button", async () => ((await click_text(session, "button", "Import apps")) ? true : undefined));
  await wait_for(`${names.join(", ")} in the side bar`, async () => {
    const listed = await session.execute('return [...document.querySelectorAll(".side-app-name")].map((each) => each.textContent);');
    return names.every((name) => listed.includes(name)) ? true : undefined;
  }, 60_000, 250);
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
export async function read_all_stores(session, limit_ms = 120_000) {
  // Automatic reading may have started the first read already; either way, one more forced read.
  await wait_for("a read button", async () =>
    (await click_text(session, "button", "Read the stores")) || (await click_text(session, "button", "Refresh all")) ? true : undefined,
  );
  await wait_for("the read line's end", async () =>
    (await session.execute('return document.querySelector(".reader-text")?.textContent ?? "";')) === "Everything read" ? true : undefined,
  limit_ms, 250);
}
