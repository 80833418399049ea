// The portfolio on the real program under Xvfb: the demo workspace with the stand-in tool, read
// through the real host (its portfolio status and tool calls), every demo app shown with its store
// state once the read line reaches its end. While a read runs, the side bar's foot keeps the time of
// the last finished one. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/portfolio_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { join } from "node:path";
import {
  import_demo_store_apps,
  invoke_in_page,
  keep_screenshot,
  link_demo_accounts,
  click_text,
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

// Keeps, from now on, each change of the foot's read time together with the read line's text.
const WATCH_READ_TIME = `
  const seen = (window.__read_times = []);
  const look = () => {
    const at = document.querySelector(".side-foot time")?.dateTime ?? null;
    const line = document.querySelector(".reader-text")?.textContent ?? "";
    const last = seen.at(-1);
    if (!last || last.at !== at || last.line !== line) seen.push({ at, line });
  };
  look();
  new MutationObserver(look).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
`;

/** Each read time the foot showed while a read ran that was not the one shown when it began. */
function read_times_changed_while_reading(seen) {
  const wrong = [];
  let settled = null;
  for (const { at, line } of seen) {
    if (!line.startsWith("Reading")) settled = at;
    else if (at !== settled) wrong.push(`${at} shown during "${line}", after ${settled}`);
  }
  return wrong;
}

await run_smoke("portfolio", { limit_ms: 480_000, demo: true }, async ({ options, step, start }) => {
  const { program, session } = await start();
  await session.execute(WATCH_READ_TIME);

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

  step("while a read runs, the foot tells the time of the last finished read");
  const first = await session.execute("return window.__read_times;");
  assert.deepEqual(read_times_changed_while_reading(first), [], "the first read");
  const finished = first.at(-1).at;
  assert.ok(finished, `a finished read's time: ${JSON.stringify(first.at(-1))}`);
  // The host stamps reads to the second: the next read must begin in a later one to tell them apart.
  await wait_for("a second after the finished read", async () => (Date.now() >= Date.parse(finished) + 1000 ? true : undefined));
  await session.execute("window.__read_times.length = 0;");
  await wait_for("Refresh all", async () => ((await click_text(session, "button", "Refresh all")) ? true : undefined));
  await wait_for("the refreshed read's end", async () =>
    (await session.execute('return window.__read_times.some(({ line }) => line.startsWith("Reading")) && document.querySelector(".reader-text")?.textContent === "Everything read";'))
      ? true
      : undefined,
  );
  const refreshed = await session.execute("return window.__read_times;");
  assert.deepEqual(read_times_changed_while_reading([{ at: finished, line: "" }, ...refreshed]), [], "Refresh all");
  assert.ok(Date.parse(refreshed.at(-1).at) > Date.parse(finished), `the refreshed time follows its read: ${JSON.stringify(refreshed.at(-1))}`);

  step("the answers went through the host's read cache");
  const cache = await invoke_in_page(session, "cache_info");
  assert.equal(cache.ok, true);
  assert.ok(cache.value.rows > 0, `cached reads: ${JSON.stringify(cache.value)}`);

  await stop_cleanly(program, session);
});
