// The processes a program started, as the real-program tests find them in /proc.
import { readFileSync, readdirSync } from "node:fs";

// /proc counts CPU time in USER_HZ, 100 a second on x86 and Arm Linux.
const CLOCK_TICKS_PER_SECOND = 100;

/** Every process below `pid` (children, their children, ...): {pid, name}. */
export function processes_below(pid) {
  const children = new Map();
  const names = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      // The name stands in parentheses and may hold spaces or parentheses itself.
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
      names.set(Number(entry), stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")")));
    } catch {
      // gone meanwhile
    }
  }
  const below = [];
  const queue = [...(children.get(pid) ?? [])];
  while (queue.length > 0) {
    const each = queue.shift();
    below.push({ pid: each, name: names.get(each) });
    queue.push(...(children.get(each) ?? []));
  }
  return below;
}

/** The web processes of the program's web views (WebKit shortens the name to 15 characters). */
export const web_processes = (pid) =>
  processes_below(pid).filter((each) => each.name.startsWith("WebKitWebProces")).map((each) => each.pid);

/**
 * When the process `pid` started (clock ticks since boot), or null once it has ended: a zombie
 * waiting for its parent has ended too. With the start time a test tells its process from a later
 * one given the same number.
 */
export function start_time_of(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return fields[0] === "Z" ? null : fields[19];
  } catch {
    return null;
  }
}

/** CPU time, in seconds, that the process `pid` itself and its ended children have used so far. */
export function cpu_seconds_of(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    // utime and stime, then what its ended children used.
    return fields.slice(11, 15).reduce((sum, field) => sum + Number(field), 0) / CLOCK_TICKS_PER_SECOND;
  } catch {
    return 0; // gone meanwhile
  }
}

/** CPU time, in seconds, that the process `pid` and every process below it have used so far. */
export function cpu_seconds_of_tree(pid) {
  return [pid, ...processes_below(pid).map((process) => process.pid)].reduce((sum, each) => sum + cpu_seconds_of(each), 0);
}
