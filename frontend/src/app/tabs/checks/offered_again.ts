// A run the host still held for its undo when the page was loaded anew, as the scan card offers it
// again: done, on the card of its finding, which stays listed when the scan no longer reports it.
import type { UndoableFixRun } from "../../../data/undoable_fix_runs";
import type { DoneState } from "./ai_fix_flow";
import { finding_id, read_scan_finding, type ScanFinding } from "./scan_findings";

export interface OfferedAgain {
  id: string;
  /** The finding as the run was handed it: shown only while the scan does not report it. */
  finding: ScanFinding;
  state: DoneState;
}

export function offered_again({ finding, run, putBack }: UndoableFixRun): OfferedAgain {
  const handed: ScanFinding = { ...read_scan_finding(finding), aiFix: true };
  const state: DoneState = { kind: "done", run, lines: [] };
  if (putBack.length > 0) state.undo_failed = { message: null, put_back: putBack };
  return { id: finding_id(handed), finding: handed, state };
}
