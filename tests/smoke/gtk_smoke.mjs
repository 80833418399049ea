// Smoke test of the real program under Xvfb: a hidden start, a second start that hands over and
// shows the window, links handed over by second starts, a real invoke round trip inside the page, refusals of other commands and
// other origins, a screenshot kept in the build folder, localStorage across a restart, a damaged
// app folder list and a killed save's leftovers met by the restart, and a program that lives
// through 30 s without input.
//
//   xvfb-run -a node tests/smoke/gtk_smoke.mjs --program PATH --driver PATH --artifacts FOLDER \
//     --version VERSION
import assert from "node:assert/strict";
import { chmodSync, existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  connect_driver,
  free_port,
  invoke_in_page,
  keep_screenshot,
  run_program_to_end,
  run_smoke,
  start_plain_program,
  start_program,
  stop_cleanly,
  stop_program,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const IDLE_MS = 30_000;
const MAIN_PAGE = "fqapp://localhost/index.html";
const APP_FOLDER_ID = "00000000000000a1";

/** The tray icon's image folders in the temporary folder, which a start must not leave behind. */
const tray_folders_in_tmp = () => readdirSync(tmpdir()).filter((name) => name.startsWith("ferroquill-tray-"));

/** The program's single-instance folder in the runtime folder. */
const instance_folder = (profile) => join(profile.env.XDG_RUNTIME_DIR, "dev.ferroquill.desktop");

/** What an earlier start may have left open to others: the single-instance folder, the data folder, its logs folder and a log. */
function leave_folders_open(profile) {
  const logs = join(profile.data_folder, "logs");
  for (const folder of [instance_folder(profile), profile.data_folder, logs]) {
    mkdirSync(folder, { recursive: true });
    chmodSync(folder, 0o755);
  }
  writeFileSync(join(logs, "host.log"), "an earlier start\n");
  chmodSync(join(logs, "host.log"), 0o644);
}

/**
 * The folders where the program and the web engine keep the user's state, storage, cookies, logs
 * and caches, and the logs: only the user may enter or read them.
 */
function assert_private_folders(profile) {
  const cache_folder = join(profile.env.XDG_CACHE_HOME, "dev.ferroquill.desktop");
  const logs = join(profile.data_folder, "logs");
  const folders = [cache_folder, join(cache_folder, "webview"), profile.data_folder, join(profile.data_folder, "webview"), logs, instance_folder(profile)];
  for (const folder of folders) assert.equal((statSync(folder).mode & 0o777).toString(8), "700", folder);
  assert.equal((statSync(join(logs, "host.log")).mode & 0o777).toString(8), "600", "host.log");
}

const visibility = (session) => session.execute("return document.visibilityState;");

/** Whether the page's endless animations (here a skeleton line's shimmer) run as the program draws it. */
const endless_state = (session) =>
  session.execute(
    `const line = document.body.appendChild(document.createElement("div"));
     line.className = "sk-line";
     const state = getComputedStyle(line).animationPlayState;
     line.remove();
     return state;`,
  );

/** An app folder the command-line tool registered, which the program lists from its first start; answers its path. */
function register_app_folder(profile) {
  const app_folder = join(profile.root, "apps", "smoke-app");
  mkdirSync(app_folder, { recursive: true });
  writeFileSync(join(app_folder, "ferroquill.config.json"), "{}\n");
  mkdirSync(join(profile.env.HOME, ".ferroquill"), { recursive: true });
  writeFileSync(
    join(profile.env.HOME, ".ferroquill", "projects.json"),
    JSON.stringify({ projects: [{ id: APP_FOLDER_ID, path: app_folder, name: "Smoke", added: "2026-01-01T00:00:00Z" }], version: 1 }),
  );
  return app_folder;
}

/** Keeps what the page hears of `events` in `window.__fq_heard`. */
const record_events = (session, events) =>
  session.execute_async(
    `const [events, done] = arguments;
     window.__fq_heard = [];
     Promise.all(events.map((event) => window.__FQ_HOST__.listen(event, (payload) => window.__fq_heard.push([event, payload]))))
       .then(() => done(true), (e) => done(String(e)));`,
    [events],
  );

async function first_run({ options, profile, step }) {
  const app_folder = register_app_folder(profile);
  const tray_folders_before = tray_folders_in_tmp();
  // A cache folder an older start made with the usual mode is narrowed too, as are the others.
  mkdirSync(join(profile.env.XDG_CACHE_HOME, "dev.ferroquill.desktop"), { mode: 0o755 });
  leave_folders_open(profile);
  step("start hidden, with the folders an earlier start left open");
  const program = await start_program(options.program, profile, ["--hidden"]);
  const session = await connect_driver(options.driver, program);
  assert.equal(await session.url(), MAIN_PAGE);
  await wait_for_boot(session);
  assert.equal(await visibility(session), "hidden", "the main window is shown despite --hidden");
  assert_private_folders(profile);

  step("Xvfb's OpenGL draws on the processor: the main window draws without compositing, its endless animations still");
  const host_log = readFileSync(join(profile.data_folder, "logs", "host.log"), "utf8");
  assert.match(host_log, /the main window draws without compositing \((llvmpipe|softpipe|swrast|no OpenGL)/i, host_log);
  assert.equal(await endless_state(session), "paused");

  step("a second start hands over, exits 0 and shows the running window");
  const second = await run_program_to_end(options.program, profile, []);
  assert.deepEqual([second.code, second.signal], [0, null], second.output);
  assert.equal(program.child.exitCode, null, "the first instance ended");
  await wait_for("the main window to show", async () => ((await visibility(session)) === "visible" ? true : undefined));

  step("links handed over by second starts reach the page");
  assert.equal(await record_events(session, ["deep-link", "deep-link-folder"]), true);
  for (const link of ["ferroquill://settings", `ferroquill://open?path=${encodeURIComponent(app_folder)}`]) {
    const handed = await run_program_to_end(options.program, profile, [link]);
    assert.deepEqual([handed.code, handed.signal], [0, null], handed.output);
  }
  const heard = await wait_for("the links in the page", async () => {
    const events = await session.execute("return window.__fq_heard;");
    return events.length >= 2 ? events : undefined;
  });
  assert.deepEqual(heard, [["deep-link", "settings"], ["deep-link-folder", APP_FOLDER_ID]]);

  step("app_info answers inside the page");
  const host = await session.execute(
    "const h = window.__FQ_HOST__; return { label: h.label, frozen: Object.isFrozen(h) };",
  );
  assert.deepEqual(host, { label: "main", frozen: true });
  const info = await invoke_in_page(session, "app_info");
  assert.equal(info.ok, true, JSON.stringify(info));
  assert.deepEqual(Object.keys(info.value), ["version", "identifier", "platform", "debug", "home"]);
  assert.equal(info.value.version, options.version);
  assert.equal(info.value.identifier, "dev.ferroquill.desktop");
  assert.equal(info.value.platform, "linux");
  assert.equal(info.value.home, profile.env.HOME);

  step("event subscriptions are made and ended through the host");
  const subscription = await session.execute_async(
    `const done = arguments[0];
     window.__FQ_HOST__.listen("deep-link", () => {}).then(
       (unlisten) => unlisten().then(() => done({ ok: typeof unlisten === "function" }), (e) => done({ error: String(e) })),
       (e) => done({ error: String(e) }));`,
  );
  assert.deepEqual(subscription, { ok: true });
  assert.equal((await invoke_in_page(session, "plugin:window|start_dragging")).value,
    "Command plugin:window|start_dragging not allowed by ACL");

  step("commands of other windows and unknown names are refused");
  for (const command of ["card_get", "menu_select", "no_such_command"]) {
    assert.deepEqual(await invoke_in_page(session, command), {
      ok: false,
      value: `Command ${command} not allowed by ACL`,
    });
  }
  const bad_args = await invoke_in_page(session, "log_webview", { level: 3 });
  assert.equal(bad_args.ok, false);
  assert.match(bad_args.value, /^invalid args `level` for command `log_webview`/);

  step("other origins never load, and no page opens windows");
  const opened = await session.execute('return window.open("https://example.com/") === null;');
  assert.equal(opened, true);
  // The page asks for the address, then, in a later task, makes a round trip through the host.
  // Its request for the navigation's policy travels to the host ahead of that call on the same
  // channel, so once the call is answered the host has decided: an allowed load would have begun
  // and changed the view's address, and a new document would have lost the page's mark.
  for (const target of ["https://example.com/", "file:///etc/hostname", "fqapp://elsewhere/index.html"]) {
    const after = await session.execute_async(
      `const [target, done] = arguments;
       window.__fqSmokeMark = target;
       location.href = target;
       setTimeout(() => window.__FQ_HOST__.invoke("app_info", {}).then(
         () => done({ answered: true }), (error) => done({ error: JSON.stringify(error) })), 0);`,
      [target],
    );
    assert.deepEqual(after, { answered: true }, `no round trip after asking for ${target}`);
    assert.equal(await session.url(), MAIN_PAGE, `navigated to ${target}`);
    assert.equal(await session.execute("return window.__fqSmokeMark;"), target, `the page was replaced after ${target}`);
  }

  step("localStorage is written; screenshot");
  const token = `smoke-${Date.now()}`;
  await session.execute('localStorage.setItem("fq.smoke", arguments[0]);', [token]);
  await keep_screenshot(session, join(options.artifacts, "main-window.png"));

  step("SIGTERM ends the program with exit code 0, leaving nothing in the temporary folder");
  await stop_cleanly(program, session);
  assert.deepEqual(tray_folders_in_tmp().filter((name) => !tray_folders_before.includes(name)), []);
  return token;
}

const registry_file = (profile) => join(profile.env.HOME, ".ferroquill", "projects.json");
const state_file = (profile) => join(profile.data_folder, "state.json");

/** What the saved state holds of the registered app folder: its record and what is tied to it. */
function saved_app_folder(profile) {
  const saved = JSON.parse(readFileSync(state_file(profile), "utf8"));
  const { links, ignored } = saved.overrides;
  return { projects: saved.projects.filter((project) => project.id === APP_FOLDER_ID), links, ignored };
}

/**
 * Ties a store app and a hide mark to the app folder, damages the app folder list (its folders
 * given twice, the second time as none) and leaves what a kill during two saves leaves; answers
 * the leftovers' paths and what the saved state holds of the folder.
 */
function prepare_damaged_restart(profile) {
  const saved = JSON.parse(readFileSync(state_file(profile), "utf8"));
  saved.overrides.links = [{ key: "ios:0000000000000001:1234567890", project: APP_FOLDER_ID }];
  saved.overrides.ignored = [`project:${APP_FOLDER_ID}:ios`];
  writeFileSync(state_file(profile), `${JSON.stringify(saved, null, 2)}\n`);
  const registry = JSON.parse(readFileSync(registry_file(profile), "utf8"));
  writeFileSync(registry_file(profile), `{"version":1,"projects":${JSON.stringify(registry.projects)},"projects":[]}\n`);
  const leftovers = [
    join(profile.data_folder, ".state.json.tmp-0123456789abcdef"),
    join(profile.env.HOME, ".ferroquill", ".projects.json.tmp-fedcba9876543210"),
  ];
  for (const leftover of leftovers) writeFileSync(leftover, "{}\n", { mode: 0o600 });
  return { leftovers, saved: saved_app_folder(profile), registry_text: readFileSync(registry_file(profile), "utf8") };
}

async function second_run({ profile, step, start }, token) {
  step("restart: localStorage kept, window geometry kept");
  assert.ok(existsSync(join(profile.data_folder, ".window-state.json")), "no .window-state.json");
  const before = prepare_damaged_restart(profile);
  const { program, session } = await start();
  assert.equal(await session.execute('return localStorage.getItem("fq.smoke");'), token);
  assert.equal(await visibility(session), "visible");

  step("the leftovers of killed saves are gone; the folder list given twice changed nothing");
  for (const leftover of before.leftovers) assert.ok(!existsSync(leftover), `${leftover} left`);
  assert.equal(readFileSync(registry_file(profile), "utf8"), before.registry_text);
  assert.deepEqual(saved_app_folder(profile), before.saved);
  assert.equal(before.saved.projects.length, 1);

  step("the folder's path written another way is the same folder, with its link and hide mark");
  const app_folder = before.saved.projects[0].path;
  // The folder's App Store side stays hidden: the registry says so as the tool writes it.
  writeFileSync(
    registry_file(profile),
    JSON.stringify({ projects: [{ id: APP_FOLDER_ID, path: `${app_folder}//./`, name: "Smoke", ignored: ["apple"] }], version: 1 }),
  );
  assert.equal((await invoke_in_page(session, "projects_list")).ok, true);
  assert.deepEqual(saved_app_folder(profile), before.saved);
  const host_log = readFileSync(join(profile.data_folder, "logs", "host.log"), "utf8");
  assert.equal(host_log.split("member `projects` given twice").length, 2, "the damage is told once");

  step("idle for 30 s, the program still runs and answers");
  // The web engine's own clean-up runs a while after the page goes quiet; a program whose
  // symbols the engine binds to can die there without any input. The idle is what is tested,
  // not a wait for something: no condition tells that the clean-up has run.
  await new Promise((resolve) => setTimeout(resolve, IDLE_MS));
  assert.equal(program.child.exitCode, null, program.output());
  assert.equal(program.child.signalCode, null, program.output());
  assert.equal((await invoke_in_page(session, "app_info")).ok, true);
  await stop_cleanly(program, session);
}

async function third_run({ options, profile, step }) {
  step("without FERROQUILL_WEBDRIVER the web view opens no inspector port");
  const port = await free_port();
  const host_log = join(profile.data_folder, "logs", "host.log");
  const starts = () => (readFileSync(host_log, "utf8").match(/ starting \(/g) ?? []).length;
  const before = starts();
  const program = start_plain_program(options.program, profile, ["--hidden"], {
    WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${port}`,
  });
  // The web context exists before the start-up hook writes its line.
  await wait_for("the start-up line", () => (starts() > before ? true : undefined));
  await assert.rejects(fetch(`http://127.0.0.1:${port}/`, { signal: AbortSignal.timeout(5000) }));
  assert.deepEqual(await stop_program(program), { code: 0, signal: null }, program.output());
}

/**
 * Starts under each EGL platform a user's environment may name, and with the user's own choice of
 * compositing: each shows its page, its endless animations still only where it draws without
 * compositing. The program's look at the renderer asks EGL for the X11 display by name, so it
 * finds Xvfb's renderer whatever EGL_PLATFORM says; the user's choice is taken without a look.
 */
async function egl_platform_runs({ options, profile, step }) {
  const host_log = join(profile.data_folder, "logs", "host.log");
  const starts = [
    ...["wayland", "drm", "gbm", "surfaceless", undefined].map((platform) => ({
      env: { EGL_PLATFORM: platform, WEBKIT_DISABLE_COMPOSITING_MODE: undefined },
      told: /the main window draws without compositing \((llvmpipe|softpipe|swrast)/i,
      endless: "paused",
    })),
    {
      env: { EGL_PLATFORM: "wayland", WEBKIT_DISABLE_COMPOSITING_MODE: "1" },
      told: /web views composite as WebKit chooses \(renderer unknown, WEBKIT_DISABLE_COMPOSITING_MODE set/,
      endless: "running",
    },
  ];
  for (const { env, told, endless } of starts) {
    step(`a start with ${JSON.stringify(env)} shows its page`);
    const logged = readFileSync(host_log, "utf8").length;
    const program = await start_program(options.program, profile, ["--hidden"], env);
    const session = await connect_driver(options.driver, program);
    await wait_for_boot(session);
    assert.match(readFileSync(host_log, "utf8").slice(logged), told);
    assert.equal(await endless_state(session), endless);
    await stop_cleanly(program, session);
  }
}

await run_smoke("gtk", { limit_ms: 780_000, extra_options: ["version"] }, async (run) => {
  await second_run(run, await first_run(run));
  await third_run(run);
  await egl_platform_runs(run);
});
