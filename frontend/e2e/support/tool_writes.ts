// The stand-in tool's writes that only record themselves (cli-sim/src/methods/write_effects.cpp,
// generic_effect): the plan of the dry run and the confirmed run, from the app's "writes" entry.
import type { WriteWithConfirmAnswer } from "../../src/host/host_records";
import type { ToolResult } from "../../src/host/tool_result";
import type { JsonObject, MethodDeclaration, SampleApp } from "./sample_store";
import { clock_text, command_line, counted, line_tag, succeeded, type ToolRunResult } from "./tool_runs";

const EXIT_WAITS_FOR_OWNER = 3;

interface StoredWrite {
  plan?: JsonObject;
  lines?: string[];
  result?: JsonObject;
  waitsForOwner?: boolean;
  /** Picked by argument, as stored reads are. */
  byArg?: string[];
  values?: Record<string, StoredWrite>;
  default?: StoredWrite;
}

/** The entry of the first named argument whose value has one, else the default. */
function write_for_args(entry: StoredWrite, args: JsonObject): StoredWrite {
  if (!entry.byArg) return entry;
  for (const name of entry.byArg) {
    const value = args[name];
    const chosen = typeof value === "string" || typeof value === "number" ? entry.values?.[String(value)] : undefined;
    if (chosen) return chosen;
  }
  return entry.default ?? {};
}

export interface RecordedWrite {
  /** The answer of the dry run (`sidecar_call`, where the host forces "dryRun"). */
  dryRun: ToolRunResult;
  /** The answer of the confirmed call. */
  result: ToolRunResult;
}

/** The app's write of a method that the tool only records, with `name` the app as the tool names it. */
export function recorded_write(now: Date, declared: MethodDeclaration, app: SampleApp, name: string, args: JsonObject): RecordedWrite {
  const stored = write_for_args(((app as SampleApp & { writes?: Record<string, StoredWrite> }).writes ?? {})[declared.method] ?? {}, args);
  const command = command_line(declared.method, args);
  const dryRun = succeeded(
    now,
    { command: `${command} --dry-run`, lines: [`[plan] ${declared.title} for ${name}`, `[plan] ${declared.description}`] },
    stored.plan ?? { diff: [`${declared.title}: ${name}`], blockers: [] },
  );
  const lines = stored.lines?.map((line) => `[${line_tag(declared)}] ${line}`) ?? [
    `[${declared.network ? "store" : "local"}] ${declared.title}: done for ${name}`,
  ];
  const data = stored.result ?? { applied: true };
  const result = stored.waitsForOwner
    ? {
        ok: false,
        outcome: "declined",
        exitCode: EXIT_WAITS_FOR_OWNER,
        command,
        output: lines.map((line) => `${clock_text(now)} ${line}\n`).join(""),
        data,
      }
    : succeeded(now, { command, lines }, data);
  return { dryRun, result };
}

/** The answers of `write_with_confirm` for one write: confirmed, or declined in the native dialog. */
export function confirm_answers(write: RecordedWrite): Record<"done" | "dialog", WriteWithConfirmAnswer> {
  const dryRun = write.dryRun as ToolResult;
  return {
    done: { confirmed: true, stage: "done", dryRun, result: write.result as ToolResult },
    dialog: { confirmed: false, stage: "dialog", dryRun },
  };
}

/** A write whose plan is the same for the dry run and the confirmed call. */
function planned_write(now: Date, declared: MethodDeclaration, lines: string[], plan: JsonObject): RecordedWrite {
  const command = command_line(declared.method, {});
  return { dryRun: succeeded(now, { command: `${command} --dry-run`, lines }, plan), result: succeeded(now, { command, lines }, plan) };
}

const stored_data = (app: SampleApp, method: string): JsonObject => (app.reads[method]?.data ?? {}) as JsonObject;

/** The stand-in's Data safety upload (cli-sim/src/methods/write_effects_declarations.cpp). */
export function data_safety_write(now: Date, declared: MethodDeclaration, app: SampleApp): RecordedWrite {
  const safety = (stored_data(app, "project.declarations")["dataSafety"] ?? {}) as JsonObject;
  const rows = typeof safety["rows"] === "number" ? safety["rows"] : 0;
  return planned_write(now, declared, [`[play] replace the Data safety form with ${counted(rows, "CSV row", "CSV rows")}`], { diff: [`Data safety: ${counted(rows, "row", "rows")}`], blockers: [] });
}

/** The stand-in's sync of one store's game services (the same file): its planned changes. */
export function game_sync_write(now: Date, declared: MethodDeclaration, app: SampleApp, side: "apple" | "play"): RecordedWrite {
  const changes = (((stored_data(app, "games.status")[side] ?? {}) as JsonObject)["changes"] ?? []) as string[];
  const lines = changes.length > 0 ? changes.map((change) => `[${side}] ${change}`) : [`[${side}] every leaderboard and achievement is in step`];
  return planned_write(now, declared, lines, { diff: changes, blockers: [] });
}
