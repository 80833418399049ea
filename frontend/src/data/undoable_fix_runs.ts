// The finished assistant runs the host still holds for an undo, as its start-up answer names them.
// A page loaded anew (its web process died) lost what it was told of them; each app folder's checks
// take theirs once, to offer the undo again on the card of the run's finding.
import type { AiFixDone } from "../host/host_records";
import { is_record } from "../lib/answer_shape";
import { text_member } from "../lib/text_member";

export interface UndoableFixRun {
  project: string;
  /** The finding as the page handed it to the run. */
  finding: Readonly<Record<string, unknown>>;
  run: AiFixDone;
  /** The files an undo that stopped part way put back already. */
  putBack: readonly string[];
}

const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((one): one is string => typeof one === "string") : []);

function read_run(value: unknown): AiFixDone | null {
  if (!is_record(value) || text_member(value, "runId") === null || !is_record(value["outcome"])) return null;
  const outcome = value["outcome"];
  return {
    runId: text_member(value, "runId") ?? "",
    outcome: { cancelled: outcome["cancelled"] === true, timed_out: outcome["timed_out"] === true, summary: text_member(outcome, "summary") },
    changes: Array.isArray(value["changes"]) ? value["changes"] : [],
    diff: text_member(value, "diff") ?? "",
    undoFiles: texts(value["undoFiles"]),
    outsideFiles: texts(value["outsideFiles"]),
    notUndoable: texts(value["notUndoable"]),
  };
}

/** The runs of the start-up answer's "undoableFixRuns"; an entry that names no folder or run is left out. */
export function read_undoable_fix_runs(start: unknown): UndoableFixRun[] {
  const runs = is_record(start) ? start["undoableFixRuns"] : undefined;
  if (!Array.isArray(runs)) return [];
  return runs.flatMap((entry: unknown) => {
    const project = text_member(entry, "projectId");
    const run = is_record(entry) ? read_run(entry["run"]) : null;
    if (project === null || run === null) return [];
    const finding = (entry as Record<string, unknown>)["finding"];
    return [{ project, finding: is_record(finding) ? finding : {}, run, putBack: texts((entry as Record<string, unknown>)["putBack"]) }];
  });
}

export class UndoableFixRuns {
  private runs: readonly UndoableFixRun[] = [];
  private readonly listeners = new Set<() => void>();

  /** The runs a start-up answer names, in place of any named before. */
  tell(runs: readonly UndoableFixRun[]): void {
    this.runs = runs;
    this.changed();
  }

  /** How many runs of the folder wait to be taken. */
  count(project: string): number {
    return this.runs.filter((run) => run.project === project).length;
  }

  /** The folder's runs, no longer here once taken: the checks that offer them keep them. */
  take(project: string): UndoableFixRun[] {
    const taken = this.runs.filter((run) => run.project === project);
    if (taken.length === 0) return [];
    this.runs = this.runs.filter((run) => run.project !== project);
    this.changed();
    return taken;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  private changed(): void {
    for (const listener of [...this.listeners]) listener();
  }
}

export const undoable_fix_runs = new UndoableFixRuns();
