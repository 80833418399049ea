// What the main page's JavaScript heap keeps over a long use, by the engine's own inspector: the
// real program of the bench build under Xvfb, in one of two cases:
//
// - walk: the stand-in's big lists (--lists), every store read once, then --rounds walks of every
//   tab of Star Run (each tab once its placeholders are gone);
// - switches: --store-apps apps without a folder a store key, imported, Settings with its pairing
//   table, then --switches language switches (Turkish, English, ...).
//
// After each round or switch the inspector collects the garbage (Heap.gc), so the web process's
// memory then is what the page still holds, not what the collector has yet to find; with
// --snapshot, a heap snapshot is taken too and its objects counted by class, and the classes that
// grew most since the last are printed (at 5,000-element lists the engine may take minutes over a
// snapshot). The inspector sits where WebDriver would, so the moves go through it.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" node --experimental-websocket bench/page_heap.mjs \
//     --program build/bench/ferroquill-desktop [--case walk|switches] [--lists 5000] [--rounds 4]
//     [--store-apps 500] [--switches 20] [--snapshot]
import { readFileSync } from "node:fs";
import { parseArgs } from "node:util";
import { each_tab, go_to_app, go_to_place, move_complete, move_drawn, stores_read } from "../tests/smoke/app_walk.mjs";
import { click_when_there, free_port, import_demo_store_apps, link_demo_accounts, make_profile, start_program, stop_program, use_demo_workspace, wait_for, wait_for_boot } from "../tests/smoke/program_harness.mjs";
import { web_processes } from "../tests/smoke/processes.mjs";
import { connect_inspector, inspector_session } from "./inspector.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    lists: { type: "string", default: "5000" },
    rounds: { type: "string", default: "4" },
    case: { type: "string", default: "walk" },
    "store-apps": { type: "string", default: "500" },
    switches: { type: "string", default: "20" },
    snapshot: { type: "boolean", default: false },
  },
});
if (!options.program) throw new Error("--program is required");
const LIMIT_MS = 600_000;
const COMPLETE_LIMIT_MS = 30_000;
const GROWN_CLASSES = 25;

function pss_mib(program) {
  const sizes = web_processes(program.child.pid).map((pid) => {
    try {
      const line = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").split("\n").find((each) => each.startsWith("Pss:"));
      return Number(line.split(/\s+/)[1]) / 1024;
    } catch {
      return 0;
    }
  });
  return Math.max(0, ...sizes);
}

/** Objects of the snapshot by class: {count, bytes}. */
function classes_of(snapshot) {
  const { nodes, nodeClassNames } = snapshot;
  // Four numbers a node: id, size, class name's index, flags.
  const by_class = new Map();
  for (let at = 0; at < nodes.length; at += 4) {
    const name = nodeClassNames[nodes[at + 2]];
    const entry = by_class.get(name) ?? { count: 0, bytes: 0 };
    entry.count += 1;
    entry.bytes += nodes[at + 1];
    by_class.set(name, entry);
  }
  return by_class;
}

function print_growth(before, now) {
  const grown = [...now]
    .map(([name, { count, bytes }]) => ({ name, count, bytes, more: count - (before.get(name)?.count ?? 0), more_bytes: bytes - (before.get(name)?.bytes ?? 0) }))
    .sort((a, b) => b.more_bytes - a.more_bytes)
    .slice(0, GROWN_CLASSES);
  for (const each of grown) console.log(`    ${each.name}: ${each.count} (+${each.more}), ${(each.bytes / 1048576).toFixed(1)} MiB (+${(each.more_bytes / 1048576).toFixed(2)})`);
}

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

// Each language is named in itself on the settings screen.
const LANGUAGE_NAMES = { en: "English", tr: "Türkçe" };

async function switches(session, take_stock) {
  await import_demo_store_apps(session, ["Word Garden", "Moon Maps"]);
  await go_to_place(session, "settings", ".set-pair-table");
  await move_drawn((script) => session.execute(script), LIMIT_MS);
  await take_stock("Settings");
  for (let switch_number = 1; switch_number <= Number(options.switches); switch_number += 1) {
    const language = switch_number % 2 === 1 ? "tr" : "en";
    await click_when_there(session, ".seg-btn", LANGUAGE_NAMES[language], LIMIT_MS);
    await wait_for(`the page in ${language}`, async () => ((await session.execute("return document.documentElement.lang;")) === language ? true : undefined), LIMIT_MS);
    await wait_for("the pairing table again", async () => ((await session.execute('return document.querySelector("#content .set-pair-table") !== null;')) ? true : undefined), LIMIT_MS);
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
  let classes = new Map();
  const take_stock = async (what) => {
    await inspector.send("Heap.gc");
    const elements = await session.execute('return document.getElementsByTagName("*").length;');
    console.log(`${what}: web process ${pss_mib(program).toFixed(0)} MiB PSS after a collection, ${elements} elements`);
    if (!options.snapshot) return;
    const answer = await inspector.send("Heap.snapshot");
    const now = classes_of(JSON.parse(answer.result.snapshotData));
    print_growth(classes, now);
    classes = now;
  };
  await (options.case === "walk" ? walk : switches)(session, take_stock);
  inspector.close();
} finally {
  await stop_program(program, 30_000);
  profile.remove();
}
