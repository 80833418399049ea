// Where a move's time goes in the engine the program ships with: the real program of the bench
// build under Xvfb, its pages' web inspector (WebKitGTK's remote inspector over HTTP, which the
// program keeps only when driven for tests), the inspector's own Timeline (the page's tasks with
// their script, style, layout and paint) and ScriptProfiler (the script's sampled stacks). The
// demo workspace with the stand-in's big lists, every store read once, then each move of --moves
// in turn, recorded from its click until --after-ms later:
//
//   app            Star Run from the portfolio (its first tab, Releases)
//   section:ID     a section's strip tab ("section:store" shows Listings on its first visit)
//   view:NAME      a view of the shown section ("view:Store art")
//
// Per move it prints the tasks over --task-ms with what their time went to, and the functions
// whose samples the recording held most often (inclusive); --json DIR keeps each recording whole.
// The inspector sits where WebDriver would, so the moves are made through the inspector too.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" node --experimental-websocket bench/page_profile.mjs \
//     --program build/bench/ferroquill-desktop [--lists 5000] [--moves "app,section:store,view:Store art"]
//     [--import "Moon Maps"]   (store-only apps of the demo accounts imported before the reads)
// Built with `vite build --minify false`, the pages keep their functions' names.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import { go_to_app, go_to_section, go_to_view, move_drawn, section_views, stores_read } from "../tests/smoke/app_walk.mjs";
import { free_port, import_demo_store_apps, link_demo_accounts, make_profile, start_program, stop_program, use_demo_workspace, wait_for, wait_for_boot } from "../tests/smoke/program_harness.mjs";
import { connect_inspector, inspector_session } from "./inspector.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    lists: { type: "string", default: "5000" },
    moves: { type: "string", default: "app,section:store,view:Store art" },
    "after-ms": { type: "string", default: "4000" },
    "task-ms": { type: "string", default: "50" },
    import: { type: "string" },
    json: { type: "string" },
  },
});
if (!options.program) throw new Error("--program is required");
const LIMIT_MS = 600_000;

const duration_ms = (record) => ((record.endTime ?? record.startTime) - record.startTime) * 1000;

/** Each record type's own time within `record`, its children's taken out. */
function own_times(record, into = new Map()) {
  const children = record.children ?? [];
  const own = duration_ms(record) - children.reduce((sum, child) => sum + duration_ms(child), 0);
  into.set(record.type, (into.get(record.type) ?? 0) + Math.max(0, own));
  for (const child of children) own_times(child, into);
  return into;
}

const top = (counts, n) =>
  [...counts]
    .sort((a, b) => b[1] - a[1])
    .slice(0, n)
    .map(([name, value]) => `${name} ${Math.round(value)}`)
    .join(", ");

function report(name, events) {
  const tasks = events.filter((event) => event.method === "Timeline.eventRecorded").map((event) => event.params.record);
  console.log(`\n${name}`);
  for (const task of tasks.filter((each) => duration_ms(each) >= Number(options["task-ms"])).sort((a, b) => a.startTime - b.startTime)) {
    console.log(`  task at ${(task.startTime * 1000).toFixed(0)} ms, ${duration_ms(task).toFixed(0)} ms (${task.data?.name ?? task.type}): ${top(own_times(task), 5)}`);
  }
  const total = new Map();
  for (const task of tasks) own_times(task, total);
  console.log(`  all tasks: ${top(total, 8)}`);
  const samples = events.find((event) => event.method === "ScriptProfiler.trackingComplete")?.params.samples.stackTraces ?? [];
  const inclusive = new Map();
  for (const { stackFrames } of samples) {
    for (const frame of new Set(stackFrames.map((each) => `${each.name || "(anonymous)"} ${(each.url ?? "").split("/").pop()}:${each.line}`))) {
      inclusive.set(frame, (inclusive.get(frame) ?? 0) + 1);
    }
  }
  console.log(`  ${samples.length} samples; most often on the stack: ${top(inclusive, 25)}`);
}

async function make_move(session, move) {
  const [kind, name] = move.split(/:(.*)/);
  if (kind === "app") return go_to_app(session, "Star Run");
  if (kind === "section") return go_to_section(session, `tab-${name}`);
  const views = await section_views(session);
  return go_to_view(session, views.findIndex((view) => view.name === name));
}

const port = await free_port();
const profile = make_profile();
use_demo_workspace(profile);
Object.assign(profile.env, { FERROQUILL_SIM_STEP_MS: "0", FERROQUILL_SIM_BIG_LISTS: options.lists, WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${port}` });
const program = await start_program(options.program, profile);
try {
  const inspector = await connect_inspector(port, LIMIT_MS);
  // The inspector's clock starts with a load of the page: without one, every time reads 0.
  await inspector.send("Page.enable");
  await inspector.send("Timeline.enable");
  await inspector.send("Page.reload");
  const session = inspector_session(inspector);
  await sleep(1_000);
  await wait_for_boot(session);
  await link_demo_accounts(session);
  if (options.import) await import_demo_store_apps(session, options.import.split(","));
  await stores_read((script) => session.execute(script), LIMIT_MS);
  await inspector.send("Timeline.setInstruments", { instruments: ["Timeline"] });
  for (const move of options.moves.split(",")) {
    inspector.events.length = 0;
    await inspector.send("ScriptProfiler.startTracking", { includeSamples: true });
    await inspector.send("Timeline.start", { maxCallStackDepth: 20 });
    await make_move(session, move);
    const { name, drawn_ms } = await move_drawn((script) => session.execute(script), LIMIT_MS);
    await sleep(Number(options["after-ms"]));
    await inspector.send("Timeline.stop");
    await inspector.send("ScriptProfiler.stopTracking");
    await wait_for("the sampled stacks", async () => (inspector.events.some((event) => event.method === "ScriptProfiler.trackingComplete") ? true : undefined));
    report(`${move}: ${name} drawn ${Math.round(drawn_ms)} ms after the click`, inspector.events);
    if (options.json) writeFileSync(join(options.json, `${move.replace(/[^a-z]+/gi, "_")}.json`), JSON.stringify(inspector.events));
  }
  inspector.close();
} finally {
  await stop_program(program, 30_000);
  profile.remove();
}
