// The end of a page's web process, as a crash or the kernel's out-of-memory killer would end it,
// and the host log lines that tell what the program did about it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { wait_for } from "./program_harness.mjs";
import { web_processes } from "./processes.mjs";

export const ENDED = "the page of window 'main' ended (crashed)";

/** Kills every web process of the program; answers their ids. */
export function kill_web_processes(program) {
  const killed = web_processes(program.child.pid);
  assert.ok(killed.length > 0, "the program has no web process");
  for (const pid of killed) process.kill(pid, "SIGKILL");
  return killed;
}

/** Waits for a line of the host log that holds `text`. */
export function wait_for_log_line(profile, text) {
  const log = join(profile.data_folder, "logs", "host.log");
  return wait_for(`the host log line "${text}"`, async () => {
    try {
      return readFileSync(log, "utf8").split("\n").find((line) => line.includes(text));
    } catch {
      return undefined; // not written yet
    }
  }, 30_000, 250);
}
