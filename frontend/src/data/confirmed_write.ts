// The one road of a confirmed write: the host runs the tool's dry run, shows the user what would
// change, asks, and only then writes. Every flow that changes a store or a folder comes here, so
// how a write is sent and how its failure reads is decided once.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import type { WriteWithConfirmAnswer } from "../host/host_records";
import { follow_job_lines } from "../host/job_lines";
import { page_text } from "../texts/page_text";

export interface ConfirmedWrite {
  method: string;
  project: string;
  args: Record<string, unknown>;
  job: string;
}

/** The host's answer, or the failure's text (a cancelled job's text says "cancel"). */
export type ConfirmedOutcome = { answer: WriteWithConfirmAnswer } | { error: string };

/**
 * `on_line` is handed the job's progress lines only while the write runs, each with the tool request
 * that sent it: the host's own dry run comes first under the same job.
 */
export async function confirmed_write(write: ConfirmedWrite, on_line?: (line: unknown, request: unknown) => void): Promise<ConfirmedOutcome> {
  const stop_following = on_line ? await follow_job_lines("sidecar-progress", write.job, on_line) : null;
  try {
    return { answer: await hostApi.writeWithConfirm(write.method, write.project, write.args, write.job) };
  } catch (failure) {
    return { error: error_text(failure) };
  } finally {
    void stop_following?.().catch(() => undefined);
  }
}

/**
 * What a confirmed write that failed instead of answering says under the title "write.unknown": the
 * tool died, stalled or was stopped somewhere inside the host's write, so the page cannot tell
 * whether the store took the change before. The flow then reads the app's state again.
 */
export function unknown_outcome_detail(error: string): string {
  return page_text("write.unknownDetail", { error });
}

/** Asks the host to stop a job; the job's own end reports what came of it. */
export function cancel_job(job: string): void {
  void hostApi.cancel(job).catch(() => undefined);
}
