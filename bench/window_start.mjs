// Cold start of the real program to the first paint of its main window, and its memory once
// started, under Xvfb. All runs share one profile: the first is the very first start (no website
// data, no window state, no shader cache) and is reported apart; the others are cold starts of a
// program that is not running, as a user meets them.
//
//   xvfb-run -a node bench/window_start.mjs --program PATH --driver PATH [--bare PATH [--static PATH]] [--runs N]
//
// With --bare, a plain WebKitGTK window (bench/bare_window) showing a line of text is measured the
// same way in turns with the program, so the difference is what the program adds on this machine.
// With --static too, the same window shows that HTML file as well, a static copy of the portfolio
// as the page draws it on the demo workspace (its DOM and style rules, no script): the difference
// to it is what the program adds to drawing the same content.
//
// First paint is the page's own first-contentful-paint entry, on the same clock as the moment the
// process was spawned. The program runs on the demo workspace with its folders linked to the
// demo accounts (as `make run` starts it, and as the static copy draws it), whose read cache holds
// the reads of the runs before: the portfolio's first cards are timed from the first paint by the
// page's own mark of the moment it first held apps (0 when they came with the first paint). Memory
// is read 2 s after that (the card window exists from the start and loads its page once the main
// page sent its first snapshot): the resident set of the program itself, and the proportional set
// of the program with the web view's processes.
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import {
  connect_driver,
  make_profile,
  memory_of_tree,
  start_plain_program,
  start_program,
  stop_all,
  stop_program,
  use_demo_workspace,
  wait_for,
  wait_for_boot,
} from "../tests/smoke/program_harness.mjs";

const { values: options } = parseArgs({
  options: {
    program: { type: "string" },
    driver: { type: "string" },
    bare: { type: "string" },
    static: { type: "string" },
    runs: { type: "string", default: "7" },
  },
});

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function one_run(profile) {
  try {
    const program = await start_program(options.program, profile, []);
    const session = await connect_driver(options.driver, program);
    await wait_for_boot(session);
    const painted_at = await wait_for("the first paint", () =>
      session.execute(
        `const paint = performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
         return paint ? performance.timeOrigin + paint.startTime : undefined;`,
      ).then((value) => value ?? undefined),
    );
    // The page marks the moment its portfolio first held apps, on its own clock: a poll of the
    // cards from here would time the driver's connection instead, which comes after them.
    const apps_at = await wait_for("the portfolio's apps-drawn mark", () =>
      session.execute(
        `const mark = performance.getEntriesByName("portfolio-apps-drawn", "mark")[0];
         return mark ? performance.timeOrigin + mark.startTime : undefined;`,
      ).then((value) => value ?? undefined),
    );
    await sleep(2000);
    const memory = memory_of_tree(program.child.pid);
    await session.close();
    await stop_program(program);
    // Apps committed before the first paint are in it.
    return { first_paint_ms: painted_at - program.started_at, apps_after_paint_ms: Math.max(0, apps_at - painted_at), ...memory };
  } finally {
    stop_all();
  }
}

async function yardstick_run(profile, yardstick) {
  try {
    const bare = start_plain_program(options.bare, profile, yardstick.args);
    const painted_at = await wait_for(`the ${yardstick.name}'s first paint`, () => {
      const line = bare.output().match(/^first-paint (\d+(?:\.\d+)?)$/m);
      return line ? Number(line[1]) : undefined;
    }).catch((error) => {
      throw new Error(`${error.message}; the ${yardstick.name} wrote:\n${bare.output()}`);
    });
    await sleep(2000);
    const memory = memory_of_tree(bare.child.pid);
    await stop_program(bare);
    return { first_paint_ms: painted_at - bare.started_at, ...memory };
  } finally {
    stop_all();
  }
}

const mib = (kib) => (kib / 1024).toFixed(1);
const describe = (run) =>
  `first paint ${run.first_paint_ms.toFixed(0)} ms, ` +
  (run.apps_after_paint_ms === undefined ? "" : `apps drawn ${run.apps_after_paint_ms.toFixed(0)} ms later, `) +
  `host RSS ${mib(run.host_rss_kib)} MiB, ` +
  `all ${run.processes} processes PSS ${mib(run.tree_pss_kib)} MiB ` +
  `(${run.per_process.map((each) => `${each.name} ${mib(each.pss_kib)}`).join(", ")})`;

if (options.static && !options.bare) throw new Error("--static shows its file in the window --bare names");
const yardsticks = [
  ...(options.bare ? [{ name: "bare window", title: "bare WebKitGTK window", args: [], runs: [] }] : []),
  ...(options.static
    ? [{ name: "static-portfolio window", title: "static copy of the portfolio in the bare window", args: [options.static], runs: [] }]
    : []),
];

const profile = make_profile();
use_demo_workspace(profile, { linked: true });
const runs = [];
try {
  console.log(`first start on a fresh profile: ${describe(await one_run(profile))}`);
  for (let i = 0; i < Number(options.runs); i += 1) {
    const run = await one_run(profile);
    runs.push(run);
    console.log(`cold start ${i + 1}: ${describe(run)}`);
    for (const yardstick of yardsticks) {
      const measured = await yardstick_run(profile, yardstick);
      yardstick.runs.push(measured);
      console.log(`${yardstick.name} ${i + 1}: ${describe(measured)}`);
    }
  }
} finally {
  profile.remove();
}
const program_paint = median(runs.map((r) => r.first_paint_ms));
const program_pss = median(runs.map((r) => r.tree_pss_kib));
console.log(
  `median of ${runs.length}: first paint ${program_paint.toFixed(0)} ms, ` +
    `apps drawn ${median(runs.map((r) => r.apps_after_paint_ms)).toFixed(0)} ms after it, ` +
    `host RSS ${mib(median(runs.map((r) => r.host_rss_kib)))} MiB, ` +
    `program with web view processes PSS ${mib(program_pss)} MiB`,
);
for (const { title, runs: measured } of yardsticks) {
  const paint = median(measured.map((r) => r.first_paint_ms));
  const pss = median(measured.map((r) => r.tree_pss_kib));
  console.log(
    `${title}, median of ${measured.length}: first paint ${paint.toFixed(0)} ms, PSS ${mib(pss)} MiB; ` +
      `the program adds ${(program_paint - paint).toFixed(0)} ms to the first paint (${(program_paint / paint).toFixed(2)}×) ` +
      `and ${mib(program_pss - pss)} MiB PSS (${(program_pss / pss).toFixed(2)}×)`,
  );
}
