// Which window may call which command, as the shell checks it: read from the capability files,
// the one source the program's own table is generated from.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

interface Capability {
  windows: string[];
  commands: string[];
}

function read_capability(name: string): Capability {
  const path = fileURLToPath(new URL(`../../../capabilities/${name}.json`, import.meta.url));
  return JSON.parse(readFileSync(path, "utf8")) as Capability;
}

function permission_table(): Record<string, string[]> {
  const table: Record<string, string[]> = {};
  for (const capability of ["main", "card", "menu"].map(read_capability)) {
    for (const command of capability.commands) {
      table[command] = [...(table[command] ?? []), ...capability.windows];
    }
  }
  return table;
}

export const PERMISSION_TABLE = permission_table();
