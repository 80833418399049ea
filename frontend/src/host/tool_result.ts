// The command-line tool's result as the pages read it: the answer of `sidecar_call` and the
// `dryRun` and `result` members of a `write_with_confirm` answer. Any member may be missing, and
// the envelope is read by shape where the answer arrives (`tool_result`), as its data is.
import { is_record } from "../lib/answer_shape";
import { page_text } from "../texts/page_text";

export type ToolOutcome = "ok" | "findings" | "declined" | "failed";

/** App Store Connect's request allowance as the tool saw it on this run. */
export interface QuotaReport {
  store?: string;
  limit?: number;
  remaining?: number;
  throttled?: boolean;
}

export interface ToolResult<D = unknown> {
  ok?: boolean;
  data?: D;
  outcome?: ToolOutcome;
  /** 0 success; 1 findings of the check-like methods; 3 the tool waits for the owner's decision. */
  exitCode?: number;
  /** The command line the tool ran or would run. */
  command?: string;
  /** Printed lines, as a rule "HH:MM:SS [tag] text". */
  output?: string;
  error?: string;
  quota?: QuotaReport;
}

const OUTCOMES: readonly unknown[] = ["ok", "findings", "declined", "failed"] satisfies ToolOutcome[];

const is_outcome = (value: unknown): value is ToolOutcome => OUTCOMES.includes(value);
const is_exit_code = (value: unknown): value is number => typeof value === "number" && Number.isInteger(value);

/**
 * A tool answer with each member of its envelope read by its type: one of another type reads as
 * missing, so a damaged `outcome` or `output` can neither fail a read whose data is whole nor break
 * what shows the run. The data and the members beside the envelope stay as they came.
 */
export function tool_result<D = unknown>(value: unknown): ToolResult<D> {
  if (!is_record(value)) return {};
  const { ok, outcome, exitCode, command, output, error, quota, ...rest } = value;
  const read: ToolResult = { ...rest };
  if (typeof ok === "boolean") read.ok = ok;
  if (is_outcome(outcome)) read.outcome = outcome;
  if (is_exit_code(exitCode)) read.exitCode = exitCode;
  if (typeof command === "string") read.command = command;
  if (typeof output === "string") read.output = output;
  if (typeof error === "string") read.error = error;
  if (is_record(quota)) read.quota = quota as QuotaReport;
  return read as ToolResult<D>;
}

/** The exit code with which the tool stops to wait for the owner's decision. */
export const EXIT_DECLINED = 3;

// Check-like methods exit with 1 when they found something; their data is still the answer.
const FINDINGS_CODES: Readonly<Record<string, readonly number[]>> = {
  scan: [1],
  check: [1],
  validate: [1],
  health: [1],
  check_aso: [1],
  shots_check: [1],
  catalog_diff: [1],
  aso_audit: [1],
};

function has_data(result: ToolResult): boolean {
  return result.data !== undefined && result.data !== null;
}

/**
 * How the run went: the tool's outcome, else its exit code, else its ok flag. An answer that says
 * none of them readably (the tool always sends them: the envelope came damaged) is judged by its
 * data, so whole data is shown rather than a read that seems never to have happened.
 */
export function read_outcome(result: ToolResult, method: string): ToolOutcome {
  const { outcome, exitCode, ok } = result as Record<string, unknown>;
  if (is_outcome(outcome)) return outcome;
  if (is_exit_code(exitCode)) return outcome_of_exit(result, exitCode, method);
  if (typeof ok === "boolean") return ok ? "ok" : "failed";
  return has_data(result) ? "ok" : "failed";
}

function outcome_of_exit(result: ToolResult, code: number, method: string): ToolOutcome {
  if (code === 0) return "ok";
  if (code === EXIT_DECLINED) return "declined";
  const codes = FINDINGS_CODES[method.replaceAll(".", "_")] ?? [];
  return has_data(result) && codes.includes(code) ? "findings" : "failed";
}

export function read_succeeded(result: ToolResult, method: string): boolean {
  const outcome = read_outcome(result, method);
  return has_data(result) && (outcome === "ok" || outcome === "findings");
}

// "12:04:09 [apple] text" or "ferroquill [warn] text": the stamp or word and the tag go.
const LINE_PREFIX = /^\S+ \[[^\]]*\] /;

const NOISE: readonly RegExp[] = [
  /^\s*$/,
  /^\s+at /, // stack frames
  /^[\s[\](){},;]*$/,
  /^\s*(usage|options|examples?):/i,
  /^ {2,}--?[A-Za-z]/, // option lists
];

function is_noise(line: string): boolean {
  return NOISE.some((pattern) => pattern.test(line));
}

function last_matching(lines: string[], keep: (line: string) => boolean): string | undefined {
  for (let i = lines.length - 1; i >= 0; i--) {
    const line = lines[i];
    if (line !== undefined && keep(line)) return line;
  }
  return undefined;
}

function cut(text: string, limit: number, ellipsis = ""): string {
  const chars = Array.from(text);
  if (chars.length <= limit) return text;
  return chars.slice(0, limit - ellipsis.length).join("") + ellipsis;
}

/** The last non-empty line of a text, trimmed, without its leading word and tag. */
export function last_output_line(text: string | undefined): string {
  const lines = (text ?? "").split(/\r?\n/).map((line) => line.trim());
  const last = last_matching(lines, (line) => line !== "") ?? "";
  return last.replace(LINE_PREFIX, "");
}

/** The line shown under a read that failed: the last line, at most 140 characters. */
export function short_error_line(text: string | undefined): string {
  return cut(last_output_line(text), 140, "…");
}

/**
 * Why a run failed, as one text: the tool's error, else the last meaningful output line. The
 * caller's `explain` turns a raw store error into the sentence shown to the user.
 */
export function read_error_text(result: ToolResult, explain: (raw: string) => string): string {
  const raw = result.error || failure_line(result.output);
  if (raw !== "") return explain(raw);
  return page_text("common.exitNoMessage", { code: result.exitCode ?? "?" });
}

function failure_line(output: string | undefined): string {
  const lines = (output ?? "").split(/\r?\n/);
  const last = last_matching(lines, (line) => !is_noise(line));
  return last === undefined ? "" : cut(last.trim().replace(LINE_PREFIX, ""), 500);
}
