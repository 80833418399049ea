// The checks tab on the real program under Xvfb: Star Run of the demo workspace, its folder made a
// git work tree, and a stand-in for the Claude Code assistant first on PATH that edits one file and
// adds another. The scan's finding is fixed by it, its diff shows; the page's web process is then
// killed, and the page loaded anew offers the run's Undo again, which gives back the folder byte for
// byte. A second run's assistant leaves a process of its own running: a kill -9 of the program ends
// both. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/checks_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { chmodSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { READ_LIMIT_MS, WAIT_LIMIT_MS, click_when_there, connect_driver, keep_screenshot, run_smoke, wait_for, wait_for_boot } from "./program_harness.mjs";
import { ENDED, kill_web_processes, wait_for_log_line } from "./page_ends.mjs";
import { processes_below, start_time_of } from "./processes.mjs";

const FINDING = "Interstitial after every second run";
const EVIDENCE = "src/ads/interstitial.ts";

// The file the scan's evidence names, committed with the rest of the folder.
function make_git_folder(profile, folder) {
  mkdirSync(join(folder, "src", "ads"), { recursive: true });
  writeFileSync(join(folder, EVIDENCE), "export function afterRun(runs: number) {\n  if (runs % 2 === 0) showInterstitial()\n}\n");
  const git = (...args) =>
    execFileSync("git", ["-c", "user.name=Smoke", "-c", "user.email=smoke@example.invalid", "-c", "init.defaultBranch=main", ...args], {
      cwd: folder,
      env: { ...process.env, ...profile.env, GIT_CONFIG_NOSYSTEM: "1" },
      stdio: ["ignore", "pipe", "pipe"],
    });
  git("init", "-q");
  git("add", "-A");
  git("commit", "-q", "-m", "demo");
}

// Speaks the assistant's stream-json lines; edits the evidence file and adds a file of its own.
function make_fake_assistant(profile) {
  const bin = join(profile.root, "bin");
  mkdirSync(bin, { recursive: true });
  const line = (value) => `printf '%s\\n' '${JSON.stringify(value)}'`;
  const script = [
    "#!/bin/sh",
    line({ type: "assistant", message: { content: [{ type: "tool_use", name: "Edit", input: { file_path: EVIDENCE } }] } }),
    `sed -i 's/runs % 2 === 0/minutesSinceLastAd() >= 3/' ${EVIDENCE}`,
    line({ type: "assistant", message: { content: [{ type: "tool_use", name: "Write", input: { file_path: "src/ads/ad_pacing.ts" } }] } }),
    "printf 'export const MIN_MINUTES_BETWEEN_ADS = 3;\\n' > src/ads/ad_pacing.ts",
    line({ type: "result", result: "Capped interstitials to one per three minutes." }),
    "",
  ].join("\n");
  writeFileSync(join(bin, "claude"), script);
  chmodSync(join(bin, "claude"), 0o755);
  profile.env.PATH = `${bin}:${process.env.PATH}`;
}

// An assistant that starts a process of its own and waits for it, as one whose shell loop kept
// editing would. Answers the file it writes its own and that process's ids into.
function make_lingering_assistant(profile) {
  const pids = join(profile.root, "assistant.pids");
  const script = ["#!/bin/sh", "sleep 600 &", `printf '%s %s\\n' $$ $! > ${pids}.tmp`, `mv ${pids}.tmp ${pids}`, "wait", ""].join("\n");
  writeFileSync(join(profile.root, "bin", "claude"), script);
  return pids;
}

/** The processes of `pids` still running as the ones first seen. */
const still_running = (pids) => pids.filter(({ pid, since }) => start_time_of(pid) === since);

/** Every file below the folder but git's own, with its bytes. */
function snapshot(root) {
  const files = new Map();
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      if (entry.name === ".git") continue;
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else files.set(relative(root, path), readFileSync(path).toString("base64"));
    }
  };
  walk(root);
  return Object.fromEntries([...files].sort(([a], [b]) => a.localeCompare(b)));
}

/** The card of the scan finding, as the page has it: its panel's texts, or a click on one of its buttons. */
const in_finding = (session, script, args = []) =>
  session.execute(
    `const card = [...document.querySelectorAll(".check-finding")].find((each) => each.querySelector(".check-finding-title")?.textContent.includes(arguments[0]));
     if (!card) return null;
     ${script}`,
    [FINDING, ...args],
  );
const click_in_finding = (session, label) =>
  in_finding(
    session,
    `const button = [...card.querySelectorAll("button")].find((each) => each.textContent.trim() === arguments[1] && !each.disabled);
     if (button) button.click();
     return button ? true : null;`,
    [label],
  );
const finding_text = (session, selector) =>
  in_finding(session, `return card.querySelector(arguments[1])?.textContent ?? null;`, [selector]);
const present = (value) => (value === null ? undefined : value);

async function open_star_run_checks(session) {
  await click_when_there(session, ".side-app-name", "Star Run");
  await click_when_there(session, ".app-section-strip [role=tab] .tab-label", "Health");
  await click_when_there(session, ".section-views button", "Checks");
}

/** Kills the program's web processes, as a crash would, and answers a session on the page loaded anew. */
async function crash_the_page(options, profile, program) {
  kill_web_processes(program);
  await wait_for_log_line(profile, `${ENDED}: loading it again`);
  // The engine ends a WebDriver session whose page's web process ended.
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session, 60_000);
  return session;
}

await run_smoke("checks", { limit_ms: 480_000, demo: true }, async ({ options, profile, step, start }) => {
  const folder = join(profile.root, "demo", "apps", "star-run");
  make_git_folder(profile, folder);
  make_fake_assistant(profile);
  const before = snapshot(folder);

  const started = await start();
  const { program } = started;
  let { session } = started;

  step("Star Run's checks tab opens from the side bar and the section head");
  await open_star_run_checks(session);

  step("the assistant is found on PATH and fixes the scan's finding");
  await wait_for("Fix with AI", async () => present(await click_in_finding(session, "Fix with AI")), READ_LIMIT_MS, 250);
  const diff = await wait_for("the diff", async () => present(await finding_text(session, ".ai-fix-diff")), READ_LIMIT_MS, 250);
  assert.match(diff, /\+\s*if \(minutesSinceLastAd\(\) >= 3\) showInterstitial\(\)/);
  assert.match(diff, /ad_pacing\.ts/);
  assert.equal(await finding_text(session, ".ai-fix-summary"), "Capped interstitials to one per three minutes.");
  const outcome = await wait_for("the rescan", async () => {
    const text = await finding_text(session, ".ai-fix-outcome");
    return text?.endsWith("the scan still reports it") ? text : undefined;
  });
  assert.equal(outcome, "Changed files: 2 · the scan still reports it");
  assert.notDeepEqual(snapshot(folder), before);
  await in_finding(session, `card.scrollIntoView({ block: "start" }); return true;`);
  await keep_screenshot(session, join(options.artifacts, "checks-window.png"));

  step("the page's web process dies: the page loaded anew offers the run's Undo again");
  session = await crash_the_page(options, profile, program);
  await open_star_run_checks(session);
  const offered = await wait_for("the run offered again", async () => present(await finding_text(session, ".ai-fix-outcome")), READ_LIMIT_MS, 250);
  assert.equal(offered, "Changed files: 2 · the scan still reports it");
  assert.match(await finding_text(session, ".ai-fix-diff"), /ad_pacing\.ts/);

  step("Undo gives the folder back byte for byte");
  await wait_for("Undo", async () => present(await click_in_finding(session, "Undo")));
  // The undo first says which files it puts back: the two the run wrote.
  const question = await wait_for("the undo's question", async () => present(await finding_text(session, ".notice-text")), WAIT_LIMIT_MS, 250);
  assert.equal(question, "Undo puts back these 2 files as they were before the run. A file changed after the run is kept.");
  await wait_for("Undo in the question", async () => present(await click_in_finding(session, "Undo")));
  const undone = await wait_for("the undo", async () => {
    const text = await finding_text(session, ".notice-text");
    return text?.startsWith("Undone") ? text : undefined;
  }, WAIT_LIMIT_MS, 250);
  assert.equal(undone, "Undone. Restored files: 2");
  assert.deepEqual(snapshot(folder), before);
  assert.equal(execFileSync("git", ["status", "--porcelain"], { cwd: folder, encoding: "utf8" }), "");

  step("a second run's assistant leaves a process running: a kill -9 of the program ends both");
  const pids_file = make_lingering_assistant(profile);
  await wait_for("Close", async () => present(await click_in_finding(session, "Close")));
  await wait_for("Fix with AI again", async () => present(await click_in_finding(session, "Fix with AI")));
  const [assistant, child] = await wait_for("the assistant's process ids", async () => {
    const ids = readFileSync(pids_file, "utf8").trim().split(" ").map(Number);
    return ids.length === 2 && ids.every(Number.isInteger) ? ids : undefined;
  }, READ_LIMIT_MS, 250);
  const lingering = [
    { name: "the assistant", pid: assistant, since: start_time_of(assistant) },
    { name: "the assistant's own process", pid: child, since: start_time_of(child) },
  ];
  const below = processes_below(program.child.pid).map((each) => each.pid);
  for (const each of lingering) {
    assert.ok(each.since !== null && below.includes(each.pid), `${each.name} (${each.pid}) does not run below the program`);
  }
  program.child.kill("SIGKILL");
  await program.exited;
  await wait_for("the assistant and its process to end with the program", async () =>
    still_running(lingering).length === 0 ? true : undefined,
  ).catch((error) => {
    const left = still_running(lingering);
    // Nothing of the run may outlive the test on a shared machine.
    for (const each of left) {
      try {
        process.kill(each.pid, "SIGKILL");
      } catch {
        // ended meanwhile
      }
    }
    throw new Error(`${left.map((each) => `${each.name} (${each.pid})`).join(" and ")} outlived the killed program: ${error.message}`);
  });
});
