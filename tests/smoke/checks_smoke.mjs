// The checks tab on the real program under Xvfb: Star Run of the demo workspace, its folder made a
// git work tree, and a stand-in for the Claude Code assistant first on PATH that edits one file and
// adds another. The scan's finding is fixed by it, its diff shows, and Undo gives back the folder
// byte for byte. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/checks_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { chmodSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import {
  connect_driver,
  limit_run,
  make_profile,
  start_program,
  stop_all,
  stop_program,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const OVERALL_LIMIT_MS = 200_000;
const FINDING = "Interstitial after every second run";
const EVIDENCE = "src/ads/interstitial.ts";

const { values: options } = parseArgs({
  options: { program: { type: "string" }, driver: { type: "string" }, artifacts: { type: "string" } },
});
for (const name of ["program", "driver", "artifacts"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}
mkdirSync(options.artifacts, { recursive: true });

const profile = make_profile();
use_demo_workspace(profile);
const folder = join(profile.root, "demo", "apps", "star-run");

// The file the scan's evidence names, committed with the rest of the folder.
function make_git_folder() {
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
function make_fake_assistant() {
  const bin = join(profile.root, "bin");
  mkdirSync(bin, { recursive: true });
  const line = (value) => `printf '%s\\n' '${JSON.stringify(value)}'`;
  const script = [
    "#!/bin/sh",
    line({ type: "assistant", message: { content: [{ type: "tool_use", name: "Edit", input: { file_path: EVIDENCE } }] } }),
    `sed -i 's/runs % 2 === 0/minutesSinceLastAd() >= 3/' ${EVIDENCE}`,
    "printf 'export const MIN_MINUTES_BETWEEN_ADS = 3;\\n' > src/ads/ad_pacing.ts",
    line({ type: "result", result: "Capped interstitials to one per three minutes." }),
    "",
  ].join("\n");
  writeFileSync(join(bin, "claude"), script);
  chmodSync(join(bin, "claude"), 0o755);
  profile.env.PATH = `${bin}:${process.env.PATH}`;
}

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

const click_text = (session, selector, text) =>
  session.execute(
    `const found = [...document.querySelectorAll(arguments[0])].find((each) => each.textContent.trim() === arguments[1] && !each.disabled);
     if (found) found.click();
     return Boolean(found);`,
    [selector, text],
  );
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

// The web view's processes outlive the program by a moment and may still write their caches.
async function remove_profile() {
  for (let attempt = 1; ; attempt += 1) {
    try {
      profile.remove();
      return;
    } catch (error) {
      if (attempt === 10) throw error;
      await sleep(1_000);
    }
  }
}

const overall = limit_run("checks smoke test", OVERALL_LIMIT_MS);

let program;
let session;
try {
  make_git_folder();
  make_fake_assistant();
  const before = snapshot(folder);

  program = await start_program(options.program, profile, []);
  session = await connect_driver(options.driver, program);
  await wait_for_boot(session);

  console.log("- Star Run's checks tab opens from the side bar and the section head");
  await wait_for("Star Run in the side bar", async () => ((await click_text(session, ".side-app-name", "Star Run")) ? true : undefined));
  await wait_for("the health section", async () => ((await click_text(session, ".app-section-strip [role=tab] .tab-label", "Health")) ? true : undefined));
  await wait_for("the checks view", async () => ((await click_text(session, ".section-views button", "Checks")) ? true : undefined));

  console.log("- the assistant is found on PATH and fixes the scan's finding");
  await wait_for("Fix with AI", async () => present(await click_in_finding(session, "Fix with AI")), 60_000, 250);
  const diff = await wait_for("the diff", async () => present(await finding_text(session, ".ai-fix-diff")), 90_000, 250);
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
  writeFileSync(join(options.artifacts, "checks-window.png"), await session.screenshot());

  console.log("- Undo gives the folder back byte for byte");
  await wait_for("Undo", async () => present(await click_in_finding(session, "Undo")));
  const undone = await wait_for("the undo", async () => present(await finding_text(session, ".notice-text")), 30_000, 250);
  assert.equal(undone, "Undone. Restored files: 2");
  assert.deepEqual(snapshot(folder), before);
  assert.equal(execFileSync("git", ["status", "--porcelain"], { cwd: folder, encoding: "utf8" }), "");

  await session.close();
  const ended = await stop_program(program);
  assert.equal(ended.code, 0, program.output());
  console.log("checks smoke test passed");
} catch (error) {
  if (program) console.error(program.output());
  // What was on screen when a wait ran out.
  if (session) {
    const shown = await session.execute(`return document.querySelector(".checks-tab")?.innerText ?? document.body.innerText;`).catch(() => "");
    console.error(`on screen:\n${shown}`);
    await session
      .screenshot()
      .then((png) => writeFileSync(join(options.artifacts, "checks-failure.png"), png))
      .catch(() => undefined);
  }
  throw error;
} finally {
  clearTimeout(overall);
  stop_all();
  await remove_profile();
}
