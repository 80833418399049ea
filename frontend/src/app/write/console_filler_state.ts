// A console form filled by the tool in a browser the publisher watches: the fill plan (a dry run),
// the host's confirmation, the browser run with its progress lines, and how it ended. Pure.
import { is_cancel_text } from "../../lib/cancel_text";
import type { WriteWithConfirmAnswer } from "../../host/host_records";
import { read_error_text, type ToolResult } from "../../host/tool_result";
import { plain_last_line } from "../../lib/plain_output";
import { store_error_text } from "../../lib/store_errors";
import { page_text } from "../../texts/page_text";
import { FLOW_IDLE, write_flow_step, type FlowEvent, type FlowState, type RunningState } from "./write_flow";

export const FILLER_LINES_KEPT = 12;

export interface FillAnswer {
  id?: string;
  label?: string;
  note?: string;
  source?: string;
  certain?: boolean;
  value?: unknown;
}

/** The data of the fill's dry run. */
export interface FillPlan {
  title?: string;
  store?: string;
  answers?: FillAnswer[];
  uncertain?: number;
  guidance?: string[];
}

/** The data of the browser run. */
export interface FillResult {
  filled?: number;
  highlighted?: number;
  fallback?: boolean;
}

type FillerBasis = { plan: FillPlan };
type FillerDone = { plan: FillPlan; result: FillResult | null; ok: boolean; detail?: string };

export type FillerState = FlowState<FillerBasis, "review", FillerDone>;
export type FillerEvent = FlowEvent<FillerBasis>;

export const FILLER_IDLE: FillerState = FLOW_IDLE;

export const fill_error_text = (result: ToolResult): string => read_error_text(result, (raw) => store_error_text(raw));

/** The fill plan of the dry run, or why there is none. */
export function fill_plan_of(result: ToolResult<FillPlan>): { plan: FillPlan } | { error: string } {
  if (result.ok === true && typeof result.data === "object" && result.data !== null) return { plan: result.data };
  return { error: fill_error_text(result) };
}

function answered(state: RunningState<FillerBasis>, answer: WriteWithConfirmAnswer): FillerState {
  if (answer.stage === "dialog") return { kind: "review", plan: state.plan, note: page_text("cf.notOpened") };
  if (!answer.confirmed) {
    const detail = plain_last_line(answer.dryRun.output).replace(/^error:\s*/, "");
    return { kind: "done", plan: state.plan, result: null, ok: false, detail };
  }
  const { result } = answer;
  const data = typeof result.data === "object" && result.data !== null ? (result.data as FillResult) : null;
  const ok = result.ok === true;
  return ok
    ? { kind: "done", plan: state.plan, result: data, ok }
    : { kind: "done", plan: state.plan, result: data, ok, detail: fill_error_text(result) };
}

function failed(state: RunningState<FillerBasis>, error: string): FillerState {
  // The run ends when the publisher closes the browser or cancels it: that is its normal end.
  if (is_cancel_text(error)) return { kind: "done", plan: state.plan, result: null, ok: true, detail: page_text("cf.cancelled") };
  return { kind: "done", plan: state.plan, result: null, ok: false, detail: error };
}

export const console_filler_step = write_flow_step<FillerBasis, "review", FillerDone>({
  shown: "review",
  lines_kept: FILLER_LINES_KEPT,
  basis: ({ plan }) => ({ plan }),
  can_go: () => true,
  answered,
  failed,
});
