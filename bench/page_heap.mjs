// What the main page's JavaScript heap keeps over a long use, by the engine's own inspector: the
// real program of the bench build under Xvfb, in one of two cases:
//
// - walk: the stand-in's big lists (--lists), every store read once, then --rounds walks of every
//   tab of Star Run (each tab once its placeholders are gone);
// - switches: --store-apps apps without a folder a store key, imported, Settings with its pairing
//   table, then --switches language switches (Turkish, English, ...).
//
// After each round or switch the inspector collects the garbage (Heap.gc), so the web process's
// memory then is what the page still holds, not what the collector has yet to find. The inspector
// sits where WebDriver would (the engine takes one or the other), so the moves go through it.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" node --experimental-websocket bench/page_heap.mjs \
//     --program build/bench/ferroquill-desktop [--case walk|switches] [--lists 5000] [--rounds 4]
//     [--store-apps 500] [--switches 20]
import { parseArgs } from "node:util";
import { each_tab, go_to_app, go_to_place, move_complete, move_drawn, stores_read } from "../tests/smoke/app_walk.mjs";
import { free_port, import_demo_store_apps, link_demo_accounts, make_profile, start_program, stop_program, use_demo_workspace, wait_for, wait_for_boot } from "../tests/smoke/program_harness.mjs";
import { connect_inspector, inspector_session } from "./inspector.mjs";
import { switch_language, switch_language_of } from "./language_switch.mjs";
import { main_web_memory } from "./web_memory.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    lists: { type: "string", default: "5000" },
    rounds: { type: "string", default: "4" },
    case: { type: "string", default: "walk" },
    "store-apps": { type: "string", default: "500" },
    switches: { type: "string", default: "20" },
  },
});
if (!options.program) throw new Error("--program is required");
const LIMIT_MS = 600_000;
const COMPLETE_LIMIT_MS = 30_000;

async function walk(session, take_stock) {
  await stores_read((script) => session.execute(script), LIMIT_MS);
  await take_stock("every store read");
  const settled = async () => {
    await move_drawn((script) => session.execute(script), LIMIT_MS);
    // A tab whose placeholder stays (a read that fails) is left after COMPLETE_LIMIT_MS.
    await wait_for("the tab without placeholders", async () => ((await move_complete((script) => session.execute(script))) === null ? undefined : true), COMPLETE_LIMIT_MS, 250).catch(() => undefined);
  };
  await go_to_app(session, "Star Run");
  await settled();
  for (let round = 1; round <= Number(options.rounds); round += 1) {
    await each_tab(session, async (move) => {
      await move();
      await settled();
    });
    await take_stock(`after round ${round}`);
  }
}

async function switches(session, take_stock) {
  await import_demo_store_apps(session, ["Word Garden", "Moon Maps"]);
  await go_to_place(session, "settings", ".set-pair-table");
  await move_drawn((script) => session.execute(script), LIMIT_MS);
  await take_stock("Settings");
  for (let switch_number = 1; switch_number <= Number(options.switches); switch_number += 1) {
    const language = switch_language_of(switch_number);
    await switch_language(session, (script) => session.execute(script), language, LIMIT_MS);
    await take_stock(`after switch ${switch_number} (to ${language})`);
  }
}

const port = await free_port();
const profile = make_profile();
use_demo_workspace(profile);
const big = options.case === "walk" ? { FERROQUILL_SIM_BIG_LISTS: options.lists } : { FERROQUILL_SIM_STORE_APPS: options["store-apps"] };
Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0", ...big, WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${port}` });
const program = await start_program(options.program, profile);
try {
  const inspector = await connect_inspector(port, LIMIT_MS);
  const session = inspector_session(inspector);
  await wait_for_boot(session);
  await link_demo_accounts(session);
  await inspector.send("Heap.enable");
  const take_stock = async (what) => {
    const before = main_web_memory(program.child.pid).pss;
    await inspector.send("Heap.gc");
    const elements = await session.execute('return document.getElementsByTagName("*").length;');
    console.log(`${what}: web process ${before.toFixed(0)} MiB PSS, ${main_web_memory(program.child.pid).pss.toFixed(0)} MiB after a collection, ${elements} elements`);
  };
  await (options.case === "walk" ? walk : switches)(session, take_stock);
  inspector.close();
} finally {
  await stop_program(program, 30_000);
  profile.remove();
}
