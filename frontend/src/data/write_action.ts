// One change of a store record or an app folder: the tool's dry run, the preview, the host's
// confirmed write, and a toast that follows it to a final state, whatever happens on the way.
import { error_text } from "../host/error_text";
import type { WriteWithConfirmAnswer } from "../host/host_records";
import { hostApi } from "../host/host_api";
import { make_job_id } from "../host/job_id";
import { EXIT_DECLINED, last_output_line, read_error_text, type ToolResult } from "../host/tool_result";
import { with_hint } from "../lib/hints";
import { store_error_text } from "../lib/store_errors";
import { page_text } from "../texts/page_text";
import { confirmed_write, unknown_outcome_detail } from "./confirmed_write";
import type { ReadServices, ToastKind } from "./data_context";
import { is_cancel_text } from "../lib/cancel_text";
import { request_write_preview } from "./write_preview";

export interface WriteAction {
  method: string;
  args: Record<string, unknown>;
  title: string;
  /** The toast's title after a successful write. */
  done: string;
  /** Show the tool's dry run before the confirmation (default true). */
  preview?: boolean;
  /** Called after a successful write or one that waits for the owner's decision. */
  after?: () => void;
}

export type WriteServices = Pick<ReadServices, "toast" | "updateToast" | "invalidate">;

type Finish = (kind: ToastKind, title: string, detail?: string) => void;

function failure_detail(result: ToolResult | null | undefined): string {
  return with_hint(read_error_text(result ?? {}, (raw) => store_error_text(raw)));
}

/** Turns the confirmed write's answer into the final toast; true when `after` is due. */
function report_answer(
  answer: WriteWithConfirmAnswer,
  action: WriteAction,
  project: string,
  services: WriteServices,
  finish: Finish,
): boolean {
  if (!answer.confirmed) {
    if (answer.stage === "dialog") finish("info", page_text("write.notApplied"), page_text("write.notAppliedDetail"));
    else finish("bad", page_text("write.dryFailed"), failure_detail(answer.dryRun));
    return false;
  }
  const { result } = answer;
  if (result?.ok === true) {
    finish("ok", action.done, last_output_line(result.output));
    services.invalidate(project, action.method);
    return true;
  }
  if (result?.exitCode === EXIT_DECLINED) {
    finish("info", page_text("write.declined"), last_output_line(result.output));
    return true;
  }
  finish("bad", page_text("write.notApplied"), failure_detail(result));
  return false;
}

/** The `write_with_confirm` answer, or null when the write stopped before it or failed. */
export async function run_write(
  action: WriteAction,
  project: string,
  services: WriteServices,
): Promise<WriteWithConfirmAnswer | null> {
  const job = make_job_id(action.method);
  const toast = services.toast({ id: job, kind: "job", title: action.title, detail: page_text("write.dryRunning"), job });
  const finish: Finish = (kind, title, detail) => services.updateToast(toast, { kind, title, detail });

  try {
    if (action.preview !== false) {
      // For a write method the host runs the tool with "dryRun" set: nothing changes here.
      const dry_run = await hostApi.call(action.method, project, { args: action.args }, job);
      if (dry_run?.ok !== true) {
        finish("bad", page_text("write.dryFailed"), failure_detail(dry_run));
        return null;
      }
      if (!(await request_write_preview(action.title, dry_run))) {
        finish("info", page_text("write.notApplied"), page_text("write.notAppliedDetail"));
        return null;
      }
    }
  } catch (failure) {
    // Nothing was sent for real yet: the page's own dry run or preview stopped.
    const text = error_text(failure);
    if (is_cancel_text(text)) finish("info", page_text("toast.cancelled"));
    else finish("bad", page_text("write.failed"), text);
    return null;
  }
  const outcome = await confirmed_write({ method: action.method, project, args: action.args, job });
  if ("error" in outcome) {
    finish("bad", page_text("write.unknown"), unknown_outcome_detail(outcome.error));
    services.invalidate(project, action.method);
    return null;
  }
  const { answer } = outcome;
  const after_due = report_answer(answer, action, project, services, finish);
  // Outside the failure handling: a failing `after` must not turn a done write into "Not applied".
  if (after_due) action.after?.();
  return answer;
}
