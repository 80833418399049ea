// Smoke test of starts the program refuses, under Xvfb: the cause is said on stderr and in the
// start log, and, where a display opens, in a native error dialog that holds the refused start
// until the user closes it; without a display the start ends at once.
//
//   xvfb-run -a node tests/smoke/refused_start_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { chownSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { answer_native_dialog, exit_within, run_smoke, start_plain_program, WAIT_LIMIT_MS } from "./program_harness.mjs";

const DIALOG = "^ferroquill$";

const start_log = (profile) => join(profile.data_folder, "logs", "start.log");
const start_log_text = (profile) => (existsSync(start_log(profile)) ? readFileSync(start_log(profile), "utf8") : "");

/** Each refusal: what the profile is given to bring it about, the environment of the start and the cause it names. */
const REFUSALS = [
  {
    what: "a file where the program's runtime folder goes",
    prepare: (profile) => {
      writeFileSync(join(profile.env.XDG_RUNTIME_DIR, "dev.ferroquill.desktop"), "");
      return {};
    },
    cause: /single instance: \S+\/dev\.ferroquill\.desktop: Not a directory/,
  },
  {
    what: "a runtime folder too deep for the program's socket",
    prepare: (profile) => {
      const deep = join(profile.root, "runtime-".padEnd(120, "x"));
      mkdirSync(deep, { mode: 0o700 });
      return { XDG_RUNTIME_DIR: deep };
    },
    cause: /single instance: \S+\/instance\.sock: File name too long/,
  },
  // Only a run as root can give a folder to another user.
  ...(process.getuid() === 0
    ? [
        {
          what: "the program's runtime folder of another user",
          prepare: (profile) => {
            const runtime = join(profile.root, "runtime-of-another");
            mkdirSync(join(runtime, "dev.ferroquill.desktop"), { recursive: true, mode: 0o700 });
            chownSync(join(runtime, "dev.ferroquill.desktop"), 4242, 4242);
            return { XDG_RUNTIME_DIR: runtime };
          },
          cause: /single instance: \S+\/dev\.ferroquill\.desktop belongs to another user \(uid 4242\)/,
        },
      ]
    : []),
];

/** Starts the program the way a refusal needs; answers its exit, stderr and what the start log gained. */
async function refused_start(options, profile, env, answer) {
  const logged = start_log_text(profile).length;
  const program = start_plain_program(options.program, profile, [], env);
  await answer(program);
  const ended = await exit_within(program, WAIT_LIMIT_MS);
  assert.deepEqual(ended, { code: 1, signal: null }, program.output());
  return { output: program.output(), logged: start_log_text(profile).slice(logged) };
}

/** The refusal's one text, as stderr and the start log carry it. */
function said(output, logged, cause) {
  const line = output.split("\n").find((text) => text.startsWith("ferroquill desktop cannot start: "));
  assert.ok(line, output);
  assert.match(line, cause);
  assert.ok(logged.includes(` refused pid=`) && logged.includes(`: ${line}\n`), logged);
}

await run_smoke("refused_start", { limit_ms: 480_000 }, async ({ options, profile, step }) => {
  for (const refusal of REFUSALS) {
    step(`${refusal.what}: said in a dialog, on stderr and in the start log`);
    const env = refusal.prepare(profile);
    // The dialog holds the start: a start that ended before it was answered never showed one.
    const { output, logged } = await refused_start(options, profile, env, (program) =>
      answer_native_dialog(program, DIALOG, ["Return"]),
    );
    said(output, logged, refusal.cause);
  }

  step("without a display the refusal ends the start at once, on stderr and in the start log");
  const [first] = REFUSALS;
  const { output, logged } = await refused_start(options, profile, { DISPLAY: "" }, async () => {});
  said(output, logged, first.cause);
});
