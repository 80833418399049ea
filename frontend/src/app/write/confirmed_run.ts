// The host's confirmed write under a job of its own, with the job's progress lines followed only
// while the write runs.
import { error_text } from "../../host/error_text";
import { hostApi } from "../../host/host_api";
import type { WriteWithConfirmAnswer } from "../../host/host_records";
import { follow_job_lines } from "../../host/job_lines";

export interface ConfirmedRun {
  method: string;
  project: string;
  args: Record<string, unknown>;
  job: string;
}

/** The host's answer, or the failure's text (a cancelled job's text says "cancel"). */
export async function confirmed_run(run: ConfirmedRun, on_line: (line: unknown) => void): Promise<{ answer: WriteWithConfirmAnswer } | { error: string }> {
  const stop_following = await follow_job_lines("sidecar-progress", run.job, on_line);
  try {
    return { answer: await hostApi.writeWithConfirm(run.method, run.project, run.args, run.job) };
  } catch (failure) {
    return { error: error_text(failure) };
  } finally {
    void stop_following?.().catch(() => undefined);
  }
}

/** Asks the host to stop a job; the job's own end reports what came of it. */
export function cancel_job(job: string): void {
  void hostApi.cancel(job).catch(() => undefined);
}
