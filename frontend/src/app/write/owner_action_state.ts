// The owner's write as a panel walks it: the tool's plan (a forced dry run), the host's confirmed
// write with its progress lines, and the outcome. Pure, so every answer of the host can be tried.
import type { ToastRecord } from "../../data/data_context";
import { is_cancel_text } from "../../data/read_registry";
import type { WriteWithConfirmAnswer } from "../../host/host_records";
import { EXIT_DECLINED, read_error_text, type ToolResult } from "../../host/tool_result";
import { plain_last_line } from "../../lib/plain_output";
import { store_error_text } from "../../lib/store_errors";
import { page_text } from "../../texts/page_text";
import { with_progress_line } from "./progress_lines";

export const OWNER_LINES_KEPT = 200;

export type OwnerState =
  | { kind: "idle" }
  | { kind: "dry" }
  | { kind: "plan"; dry: ToolResult; note?: string }
  | { kind: "running"; dry: ToolResult; job: string; lines: readonly string[] }
  | { kind: "done"; dry: ToolResult; ok: boolean; declined: boolean; lines: readonly string[]; detail: string };

export type OwnerEvent =
  | { type: "prepare" }
  | { type: "planned"; dry: ToolResult }
  | { type: "prepare-failed" }
  | { type: "go"; job: string }
  | { type: "progress"; job: string; line: unknown }
  | { type: "answered"; answer: WriteWithConfirmAnswer }
  | { type: "failed"; error: string }
  | { type: "close" };

export const OWNER_IDLE: OwnerState = { kind: "idle" };

/** The texts of the dry result's `blockers`: what the store or the config must fix first. */
export function plan_blockers(dry: ToolResult): string[] {
  const blockers = (dry.data as { blockers?: unknown } | null | undefined)?.blockers;
  return Array.isArray(blockers) ? blockers.filter((text): text is string => typeof text === "string") : [];
}

/** Going on is for a plan the tool made in full and that names nothing in the way. */
export function plan_can_go(dry: ToolResult): boolean {
  return dry.ok === true && plan_blockers(dry).length === 0;
}

function answered(state: Extract<OwnerState, { kind: "running" }>, answer: WriteWithConfirmAnswer): OwnerState {
  if (!answer.confirmed) {
    const note = page_text(answer.stage === "dialog" ? "oa.notSent" : "oa.dryChanged");
    return { kind: "plan", dry: answer.dryRun, note };
  }
  const { result } = answer;
  return {
    kind: "done",
    dry: state.dry,
    ok: result.ok === true,
    declined: result.exitCode === EXIT_DECLINED,
    lines: state.lines,
    detail: plain_last_line(result.output),
  };
}

function failed(state: Extract<OwnerState, { kind: "running" }>, error: string): OwnerState {
  // A cancel may come after the store took part of the change: the owner must look before going on.
  const detail = is_cancel_text(error) ? page_text("oa.cancelled") : error;
  return { kind: "done", dry: state.dry, ok: false, declined: false, lines: state.lines, detail };
}

export function owner_action_step(state: OwnerState, event: OwnerEvent): OwnerState {
  switch (event.type) {
    case "prepare":
      return state.kind === "idle" ? { kind: "dry" } : state;
    case "planned":
      return state.kind === "dry" ? { kind: "plan", dry: event.dry } : state;
    case "prepare-failed":
      return state.kind === "dry" ? OWNER_IDLE : state;
    case "go":
      return state.kind === "plan" && plan_can_go(state.dry) ? { kind: "running", dry: state.dry, job: event.job, lines: [] } : state;
    case "progress":
      if (state.kind !== "running" || state.job !== event.job) return state;
      return { ...state, lines: with_progress_line(state.lines, event.line, OWNER_LINES_KEPT) };
    case "answered":
      return state.kind === "running" ? answered(state, event.answer) : state;
    case "failed":
      return state.kind === "running" ? failed(state, event.error) : state;
    case "close":
      // A running write owns the panel until the host answers.
      return state.kind === "running" ? state : OWNER_IDLE;
  }
}

export interface OwnerOutcome {
  toast: ToastRecord;
  /** The tab's follow-up is for a write the store took. */
  runAfter: boolean;
}

/** The toast of a confirmed write's answer; null when nothing was sent (the panel says why). */
export function owner_outcome(answer: WriteWithConfirmAnswer, done_text: string): OwnerOutcome | null {
  if (!answer.confirmed) return null;
  const { result } = answer;
  const last_line = plain_last_line(result.output);
  if (result.ok === true) return { toast: { kind: "ok", title: done_text, detail: last_line }, runAfter: true };
  if (result.exitCode === EXIT_DECLINED) {
    return { toast: { kind: "info", title: page_text("write.declined"), detail: last_line }, runAfter: false };
  }
  const detail = read_error_text(result, (raw) => store_error_text(raw));
  return { toast: { kind: "bad", title: page_text("write.notApplied"), detail }, runAfter: false };
}
