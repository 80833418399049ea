// The portfolio on the real program under Xvfb: the demo workspace with the stand-in tool, read
// through the real host (its portfolio status and tool calls), every demo app shown with its store
// state once the read line reaches its end. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/portfolio_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { join } from "node:path";
import {
  import_demo_store_apps,
  invoke_in_page,
  keep_screenshot,
  link_demo_accounts,
  read_all_stores,
  run_smoke,
  stop_cleanly,
  wait_for,
} from "./program_harness.mjs";

const DEMO_FOLDER_APPS = ["Orbit Golf", "Pocket Ledger", "Star Run", "Tide Notes"];
const STORE_ONLY_APPS = ["Moon Maps", "Word Garden"];

const side_rows = (session) =>
  session.execute(
    `return [...document.querySelectorAll(".side-app")].map((row) => ({
       name: row.querySelector(".side-app-name")?.textContent ?? "",
       state: row.querySelector(".side-app-state")?.textContent ?? "",
     }));`,
  );

await run_smoke("portfolio", { limit_ms: 480_000, demo: true }, async ({ options, step, start }) => {
  const { program, session } = await start();

  step("the demo apps are listed from the workspace");
  await wait_for("the demo apps in the side bar", async () => {
    const names = (await side_rows(session)).map((row) => row.name);
    return DEMO_FOLDER_APPS.every((name) => names.includes(name)) ? true : undefined;
  });

  step("the folders are linked to their store accounts, as on the app folders screen");
  await link_demo_accounts(session);

  step("importing the accounts' app lists adds the apps that have no folder here");
  await import_demo_store_apps(session, STORE_ONLY_APPS);

  step("reading the stores through the host reaches its end");
  await read_all_stores(session);

  // Kept before the checks, so a failing run leaves what it saw.
  await keep_screenshot(session, join(options.artifacts, "portfolio-window.png"));
  const rows = await side_rows(session);
  for (const name of [...DEMO_FOLDER_APPS, ...STORE_ONLY_APPS]) {
    const row = rows.find((each) => each.name === name);
    assert.ok(row, `${name} is listed`);
    assert.doesNotMatch(row.state, /not read yet/i, `${name} shows its store state`);
  }
  const live_versions = await session.execute('return document.querySelector("[data-counter=live]")?.textContent ?? "";');
  assert.match(live_versions, /Live versions\s*[1-9]/, "the live versions are counted");

  step("the answers went through the host's read cache");
  const cache = await invoke_in_page(session, "cache_info");
  assert.equal(cache.ok, true);
  assert.ok(cache.value.rows > 0, `cached reads: ${JSON.stringify(cache.value)}`);

  await stop_cleanly(program, session);
});
