// One assistant fix of a scan finding, from the git check to the answer of the run. The steps
// report to the panel through `show`; nothing here draws.
import { error_text } from "../../../host/error_text";
import { hostApi } from "../../../host/host_api";
import type { AiFixRunAnswer } from "../../../host/host_records";
import { follow_job_lines } from "../../../host/job_lines";
import { with_progress_line } from "../../write/progress_lines";
import { page_text } from "../../../texts/page_text";
import { kept_files, RUN_LINES_KEPT, undo_failure, type ChangedFile, type FixRun, type KeptFile, type UndoFailure } from "./ai_fix_outcome";
import type { assistant_finding } from "./scan_findings";

export type AiFixState =
  | { kind: "idle" }
  | { kind: "failed"; message: string }
  | { kind: "dirty"; files: readonly ChangedFile[] }
  | { kind: "running"; job: string; lines: readonly string[] }
  | DoneState
  | { kind: "undone"; restored: number; kept: readonly KeptFile[] };

/**
 * A finished run; after a failed undo, why, while the run can still be undone. While its undo is
 * asked about, the files changed outside the run that are ticked to be undone too; while the undo
 * works, `undoing`.
 */
export interface DoneState {
  kind: "done";
  run: FixRun;
  lines: readonly string[];
  undo_failed?: UndoFailure;
  asking?: readonly string[];
  undoing?: true;
}

export type AssistantFinding = ReturnType<typeof assistant_finding>;

export interface AiFixRequest {
  project: string;
  finding: AssistantFinding;
  job: string;
}

/** Runs the fix; `show` receives every state on the way, the last one included. */
export async function run_ai_fix(request: AiFixRequest, show: (state: AiFixState) => void): Promise<AiFixState> {
  let lines: readonly string[] = [];
  const running = (): AiFixState => ({ kind: "running", job: request.job, lines });
  const stop_following = await follow_job_lines("ai-fix", request.job, (line) => {
    lines = with_progress_line(lines, line, RUN_LINES_KEPT);
    show(running());
  });
  const end = (state: AiFixState) => {
    show(state);
    return state;
  };
  try {
    show(running());
    const info = await hostApi.aiFixInfo(request.project, request.finding);
    if (!info.git) return end({ kind: "failed", message: info.gitError || page_text("ai.noGit") });
    if (info.dirty.length > 0) return end({ kind: "dirty", files: info.dirty });
    const answer: AiFixRunAnswer = await hostApi.aiFixRun(request.project, request.finding, request.job);
    if ("refused" in answer) return end({ kind: "dirty", files: answer.dirty });
    return end({ kind: "done", run: answer, lines });
  } catch (failure) {
    return end({ kind: "failed", message: page_text("ai.failed", { msg: error_text(failure) }) });
  } finally {
    void stop_following?.().catch(() => undefined);
  }
}

/**
 * Puts back the run's files that stay as it left them, and of those changed outside the run too
 * only the ones the user named; the state that follows. A failed undo leaves the run to undo
 * again: the host keeps it until an undo succeeds.
 */
export async function undo_ai_fix(done: DoneState, confirmed: readonly string[]): Promise<AiFixState> {
  try {
    const answer = await hostApi.aiFixUndo(done.run.runId, confirmed);
    return { kind: "undone", restored: answer.restored.length, kept: kept_files(done.run, answer) };
  } catch (failure) {
    return { ...done, undo_failed: undo_failure(failure) };
  }
}
