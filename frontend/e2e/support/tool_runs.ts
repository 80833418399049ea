// Tool results shaped the way the stand-in tool builds them (cli-sim/src/tool_run.cpp).
import type { Json, JsonObject, MethodDeclaration } from "./sample_store";

export type ToolRunResult = JsonObject;

/** "HH:MM:SS" of the moment, as the tool stamps its output lines. */
export function clock_text(now: Date): string {
  return now.toISOString().slice(11, 19);
}

function argument_text(value: Json): string {
  const text = typeof value === "string" ? value : JSON.stringify(value);
  if (text !== "" && !/[ \t\n"']/.test(text)) return text;
  return `'${text.replaceAll("'", "'\\''")}'`;
}

/** A local read's result at the fixture's hour, with one output line: enough for a page that shows the data. */
export function tool_result(data: unknown, line = "reading"): ToolRunResult {
  return { ok: true, outcome: "ok", exitCode: 0, command: "ferroquill", output: `09:00:00 [local] ${line}\n`, data: data as Json };
}

/** "1 app", "3 apps": a count with its noun in the number it takes, as the tool writes counts. */
export function counted(count: number, one: string, many: string): string {
  return `${count} ${count === 1 ? one : many}`;
}

/** "ferroquill apple testflight-status --days 30": the method's words, then the arguments. */
export function command_line(method: string, args: JsonObject = {}): string {
  const words = method.split(".").map((word) => word.replaceAll("_", "-"));
  let command = ["ferroquill", ...words].join(" ");
  for (const name of Object.keys(args).sort()) {
    const value = args[name];
    if (value === null || value === false || value === undefined) continue;
    command += ` --${name.replaceAll("_", "-")}`;
    if (value !== true) command += ` ${argument_text(value)}`;
  }
  return command;
}

/** The tag of a method's own lines: its store, else "store" for network methods, else "local". */
export function line_tag(declared: MethodDeclaration): string {
  if (declared.method.startsWith("apple.") || declared.scope === "apple") return "apple";
  if (declared.method.startsWith("play.") || declared.scope === "play") return "play";
  return declared.network ? "store" : "local";
}

export interface RunParts {
  command: string;
  /** Lines without the time stamp: "[tag] text". */
  lines: string[];
  /** Members the result carries beside the usual ones ("apps", "quota", ...). */
  extra?: JsonObject;
}

/** A run that did its work: outcome "ok" for exit code 0 and "findings" for 1; null data is left out. */
export function succeeded(now: Date, run: RunParts, data: Json | undefined, exit_code = 0): ToolRunResult {
  const result: ToolRunResult = {
    ...run.extra,
    ok: true,
    outcome: exit_code === 0 ? "ok" : "findings",
    exitCode: exit_code,
    command: run.command,
    output: run.lines.map((line) => `${clock_text(now)} ${line}\n`).join(""),
  };
  if (data !== undefined && data !== null) result["data"] = data;
  return result;
}
