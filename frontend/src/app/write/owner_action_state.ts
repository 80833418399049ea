// The owner's write as a panel walks it: the tool's plan (a forced dry run), the host's confirmed
// write with its progress lines, and the outcome. Pure, so every answer of the host can be tried.
import { unknown_outcome_detail } from "../../data/confirmed_write";
import type { ToastRecord } from "../../data/data_context";
import { is_cancel_text } from "../../lib/cancel_text";
import type { WriteWithConfirmAnswer } from "../../host/host_records";
import { EXIT_DECLINED, read_error_text, type ToolResult } from "../../host/tool_result";
import { plain_last_line } from "../../lib/plain_output";
import { store_error_text } from "../../lib/store_errors";
import { page_text } from "../../texts/page_text";
import { FLOW_IDLE, write_flow_step, type FlowEvent, type FlowState, type RunningState } from "./write_flow";

export const OWNER_LINES_KEPT = 200;

type OwnerBasis = { dry: ToolResult };
/**
 * `unknown`: the write failed instead of answering, so whether the store took it is not known.
 * `command`: the command line the write ran, as its answer names it; null when it names none.
 */
type OwnerDone = {
  dry: ToolResult;
  ok: boolean;
  declined: boolean;
  unknown: boolean;
  lines: readonly string[];
  detail: string;
  command: string | null;
};

export type OwnerState = FlowState<OwnerBasis, "plan", OwnerDone>;
export type OwnerEvent = FlowEvent<OwnerBasis>;

export const OWNER_IDLE: OwnerState = FLOW_IDLE;

/** The texts of the dry result's `blockers`: what the store or the config must fix first. */
export function plan_blockers(dry: ToolResult): string[] {
  const blockers = (dry.data as { blockers?: unknown } | null | undefined)?.blockers;
  return Array.isArray(blockers) ? blockers.filter((text): text is string => typeof text === "string") : [];
}

/** Going on is for a plan the tool made in full and that names nothing in the way. */
export function plan_can_go(dry: ToolResult): boolean {
  return dry.ok === true && plan_blockers(dry).length === 0;
}

function answered(state: RunningState<OwnerBasis>, answer: WriteWithConfirmAnswer): OwnerState {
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
    unknown: false,
    lines: state.lines,
    detail: plain_last_line(result.output),
    command: result.command ?? null,
  };
}

function failed(state: RunningState<OwnerBasis>, error: string): OwnerState {
  // A cancel too may come after the store took part of the change: the owner must look before going on.
  const detail = is_cancel_text(error) ? page_text("oa.cancelled") : unknown_outcome_detail(error);
  return { kind: "done", dry: state.dry, ok: false, declined: false, unknown: true, lines: state.lines, detail, command: null };
}

export const owner_action_step = write_flow_step<OwnerBasis, "plan", OwnerDone>({
  shown: "plan",
  lines_kept: OWNER_LINES_KEPT,
  basis: ({ dry }) => ({ dry }),
  can_go: ({ dry }) => plan_can_go(dry),
  answered,
  failed,
});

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
