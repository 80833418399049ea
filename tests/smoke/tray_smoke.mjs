// Smoke test of the tray under Xvfb with an X11 system tray (trayer) and a notification daemon
// (dunst) on a private session bus: a left click on the icon shows the card beside it and asks
// the main page for its snapshot, a notification's click leads the main page to its screen, and
// "Quit" from the tray menu ends the program with code 0.
//
//   dbus-run-session -- xvfb-run -a node tests/smoke/tray_smoke.mjs --program PATH --driver PATH
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import {
  connect_driver,
  invoke_in_page,
  make_profile,
  start_program,
  stop_all,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const OVERALL_LIMIT_MS = 180_000;

const { values: options } = parseArgs({
  options: { program: { type: "string" }, driver: { type: "string" } },
});
for (const name of ["program", "driver"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}

const helpers = [];
const helper = (command, args) => {
  const child = spawn(command, args, { stdio: "ignore" });
  helpers.push(child);
  return child;
};
const xdotool = (...args) => execFileSync("xdotool", args, { encoding: "utf8" });

/** X, Y, WIDTH and HEIGHT of the first visible window whose name matches. */
function geometry(name) {
  let ids;
  try {
    ids = xdotool("search", "--onlyvisible", "--name", name).trim().split("\n").filter(Boolean);
  } catch {
    return undefined;  // xdotool fails when nothing matches
  }
  if (ids.length === 0) return undefined;
  const shell = xdotool("getwindowgeometry", "--shell", ids[0]);
  return Object.fromEntries(shell.trim().split("\n").map((line) => line.split("=")).map(([k, v]) => [k, Number(v)]));
}

const heard_events = async (session, count) =>
  wait_for(`${count} events in the page`, async () => {
    const heard = await session.execute("return window.__fq_heard;");
    return heard.length >= count ? heard : undefined;
  }, 15_000);

async function run() {
  const profile = make_profile();
  helper("trayer", ["--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "40",
    "--heighttype", "pixel", "--height", "30", "--SetDockType", "true", "--transparent", "false"]);
  helper("dunst", []);
  const tray = await wait_for("the system tray", async () => geometry("^panel$"), 15_000);

  console.log("- start hidden beside the tray");
  const program = await start_program(options.program, profile, ["--hidden"]);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);
  assert.equal(await session.execute_async(
    `const done = arguments[0];
     window.__fq_heard = [];
     Promise.all(["card-request", "tray-route"].map((event) =>
       window.__FQ_HOST__.listen(event, (payload) => window.__fq_heard.push([event, payload]))))
       .then(() => done(true), (e) => done(String(e)));`), true);
  const snapshot = { apps: [], generatedAt: "smoke" };
  assert.equal((await invoke_in_page(session, "card_snapshot", { snapshot })).ok, true);

  console.log("- a left click on the icon shows the card beside it");
  const icon = { x: tray.X + Math.floor(tray.WIDTH / 2), y: tray.Y + Math.floor(tray.HEIGHT / 2) };
  await sleep(1000);  // the icon is embedded a moment after the program starts
  xdotool("mousemove", String(icon.x), String(icon.y), "click", "1");
  assert.deepEqual(await heard_events(session, 1), [["card-request", null]]);
  const card = await wait_for("the card on screen", async () => geometry("^ferroquill$"), 10_000);
  assert.ok(card.Y + card.HEIGHT <= tray.Y, `the card (${JSON.stringify(card)}) is not above the tray`);
  assert.ok(card.X + card.WIDTH >= tray.X - 400, "the card is not beside the tray");

  console.log("- a notification's click leads the page to its screen");
  const target = JSON.stringify({ screen: "settings", section: "notifications" });
  const notified = await invoke_in_page(session, "notify", { title: "Smoke", body: "A release went live", target });
  assert.equal(notified.ok, true, JSON.stringify(notified));
  await sleep(500);
  execFileSync("dunstctl", ["action", "0"]);
  assert.deepEqual((await heard_events(session, 2))[1], ["tray-route", target]);

  console.log('- "Quit" from the tray menu ends the program with code 0');
  // The right click opens the root menu panel, focused; a panel whose page never reports its
  // size gives way to the native menu at the pointer after 2.5 s. Either takes the keys.
  xdotool("mousemove", String(icon.x), String(icon.y), "click", "3");
  await sleep(3500);
  xdotool("key", "Up", "Return");  // the menu's last item
  const ended = await Promise.race([program.exited, sleep(20_000).then(() => ({ code: "still running" }))]);
  assert.deepEqual(ended, { code: 0, signal: null }, program.output());
  profile.remove();
}

const limit = setTimeout(() => {
  console.error("tray smoke test: overall time limit reached");
  stop_all();
  process.exit(1);
}, OVERALL_LIMIT_MS);
try {
  await run();
  console.log("tray smoke test passed");
} catch (error) {
  console.error(error);
  process.exitCode = 1;
} finally {
  clearTimeout(limit);
  stop_all();
  for (const child of helpers) child.kill("SIGKILL");
}
