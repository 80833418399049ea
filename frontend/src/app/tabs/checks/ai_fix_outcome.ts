// What a finished assistant run and a refused one come to on screen.
import { error_text } from "../../../host/error_text";
import type { AiFixUndoAnswer } from "../../../host/host_records";
import { join_sentences } from "../../../lib/sentences";
import { page_text } from "../../../texts/page_text";

export interface ChangedFile {
  status: string;
  path: string;
}

export interface FixRun {
  runId: string;
  outcome: { cancelled: boolean; timed_out: boolean; summary: string | null };
  changes: readonly unknown[];
  diff: string;
  /** The changes the run made itself, which an undo puts back; absent: all of them. */
  undoFiles?: readonly string[];
  /** Files of the run that something else changed too while it worked: undone only when named. */
  outsideFiles?: readonly string[];
  /** Files of the run that git does not track and of which no copy was taken: no undo puts them back. */
  notUndoable?: readonly string[];
}

/**
 * An undo that failed: the host's reason, and the files it had put back before it stopped. No
 * reason: an undo before the page was loaded anew stopped, which only the host remembers.
 */
export interface UndoFailure {
  message: string | null;
  put_back: readonly string[];
}

/** What the panel says of a failed undo; the run waits for another. */
export function undo_failure_text({ message }: UndoFailure): string {
  const why = message === null ? page_text("ai.undoStopped") : page_text("ai.undoFailed", { msg: message });
  return join_sentences([why, page_text("ai.undoAgain")]);
}

/** The failure of an undo as the host rejected it; `data.restored` names what it had put back. */
export function undo_failure(failure: unknown): UndoFailure {
  const data = typeof failure === "object" && failure !== null ? (failure as { data?: unknown }).data : undefined;
  const restored = typeof data === "object" && data !== null ? (data as { restored?: unknown }).restored : undefined;
  const put_back = Array.isArray(restored) ? restored.filter((path): path is string => typeof path === "string") : [];
  return { message: error_text(failure), put_back };
}

/** A changed file an undo left as it was, and why; the host says why for the run's own files. */
export type KeptFile = AiFixUndoAnswer["kept"][number];
type KeptWhy = KeptFile["why"];

const KEPT_TEXTS: Record<KeptWhy, string> = {
  changedAfter: "ai.keptChanged",
  notByRun: "ai.keptNotByRun",
  committed: "ai.keptCommitted",
  notUndoable: "ai.notUndoable",
  outside: "ai.keptOutside",
};

export type OutcomeKind = "cancelled" | "timedOut" | "signedOut" | "changed" | "noChanges";

export const RUN_LINES_KEPT = 200;
export const DIRTY_FILES_SHOWN = 30;

// What the assistant prints when it cannot reach its account; the run then changes nothing.
const SIGNED_OUT = [/not logged in/i, /please run \/login/i, /invalid api key/i, /authentication/i];

export function outcome_kind(run: FixRun): OutcomeKind {
  if (run.outcome.cancelled) return "cancelled";
  if (run.outcome.timed_out) return "timedOut";
  if (run.changes.length > 0) return "changed";
  const summary = run.outcome.summary ?? "";
  return SIGNED_OUT.some((pattern) => pattern.test(summary)) ? "signedOut" : "noChanges";
}

/** The first files git reports as changed, as "status path" with the status in two columns. */
export function dirty_lines(files: readonly ChangedFile[]): string[] {
  return files.slice(0, DIRTY_FILES_SHOWN).map(({ status, path }) => `${status.padEnd(2)} ${path}`);
}

/** `reported`: whether the latest scan still names the finding. */
export function outcome_line(run: FixRun, reported: boolean): string {
  const kind = outcome_kind(run);
  const count = run.changes.length;
  // A run stopped after changing files names both why it stopped and what it changed.
  const parts = kind === "changed" ? [] : [page_text(`ai.${kind}`)];
  if (count > 0) parts.push(page_text("ai.changed", { count }), page_text(reported ? "ai.stillThere" : "ai.gone"));
  return parts.join(" · ");
}

function changed_paths(run: FixRun): string[] {
  return run.changes.flatMap((change) => {
    const path = (change as { path?: unknown } | null)?.path;
    return typeof path === "string" ? [path] : [];
  });
}

/** What the undo question lists: the files an undo puts back while they stay as the run left them. */
export function undo_files(run: FixRun): readonly string[] {
  return run.undoFiles ?? changed_paths(run);
}

/** The run's files that something else changed too while it worked; the rest of the undo files. */
export function split_undo_files(run: FixRun): { plain: string[]; outside: string[] } {
  const outside = new Set(run.outsideFiles ?? []);
  const files = undo_files(run);
  return { plain: files.filter((path) => !outside.has(path)), outside: files.filter((path) => outside.has(path)) };
}

/** The run's changes an undo did not put back, in the order of the changes, with the host's reason. */
export function kept_files(run: FixRun, answer: AiFixUndoAnswer): KeptFile[] {
  const own = new Set(undo_files(run));
  const put_back = new Set(answer.restored);
  const reasons = new Map(answer.kept.map(({ path, why }) => [path, why]));
  return changed_paths(run)
    .filter((path) => !put_back.has(path))
    .map((path) => ({ path, why: reasons.get(path) ?? (own.has(path) ? "changedAfter" : "notByRun") }));
}

export function kept_line({ path, why }: KeptFile): string {
  return page_text(KEPT_TEXTS[why], { path });
}

/** Whether an undo has anything to put back: not when every change is another's or not undoable. */
export function can_undo(run: FixRun): boolean {
  return undo_files(run).length > 0;
}

export function not_undoable_lines(run: FixRun): string[] {
  return (run.notUndoable ?? []).map((path) => page_text("ai.notUndoable", { path }));
}
