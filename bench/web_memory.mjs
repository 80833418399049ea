// The main page's web process as the benchmarks measure it: the program's biggest web process.
import { readFileSync } from "node:fs";
import { web_processes } from "../tests/smoke/processes.mjs";

/** Proportional and resident memory (MiB) of the biggest web process below the program `pid`. */
export function main_web_memory(pid) {
  const field = (each, file, name) => {
    try {
      const line = readFileSync(`/proc/${each}/${file}`, "utf8").split("\n").find((row) => row.startsWith(`${name}:`));
      return line ? Number(line.split(/\s+/)[1]) / 1024 : 0;
    } catch {
      return 0;
    }
  };
  const sizes = web_processes(pid).map((each) => ({ pss: field(each, "smaps_rollup", "Pss"), rss: field(each, "status", "VmRSS") }));
  return sizes.reduce((biggest, each) => (each.pss > biggest.pss ? each : biggest), { pss: 0, rss: 0 });
}
