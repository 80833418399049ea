import { describe, expect, it } from "vitest";
import { offered_again } from "../../src/app/tabs/checks/offered_again";
import { finding_ids } from "../../src/app/tabs/checks/scan_findings";
import { read_undoable_fix_runs, UndoableFixRuns } from "../../src/data/undoable_fix_runs";

const FINDING = { rule: "ads-frequency", guideline: "4.0", store: "apple", title: "Interstitial", fix: "Cap it", skill: "ads", evidence: [{ file: "a.ts", line: 4 }] };
const RUN = {
  runId: "fix-1",
  outcome: { cancelled: false, code: 0, summary: "Capped", timed_out: false },
  changes: [{ path: "a.ts", status: "M" }],
  diff: "+cap",
  note: "Only changes inside the app folder are listed and undone",
  undoFiles: ["a.ts"],
  outsideFiles: [],
  notUndoable: [],
};

describe("the runs waiting for their undo in the start-up answer", () => {
  it("reads each run with its folder, finding and what an earlier undo put back, and leaves out what names no run", () => {
    const start = {
      undoableFixRuns: [
        { projectId: "p1", finding: FINDING, run: RUN, putBack: ["b.ts"] },
        { projectId: "p2", finding: null, run: { ...RUN, runId: "fix-2", undoFiles: "a.ts" } },
        { projectId: "p3", run: { outcome: RUN.outcome } },
        { finding: FINDING, run: RUN },
        "fix-4",
      ],
    };
    expect(read_undoable_fix_runs(start)).toEqual([
      {
        project: "p1",
        finding: FINDING,
        run: { runId: "fix-1", outcome: { cancelled: false, timed_out: false, summary: "Capped" }, changes: RUN.changes, diff: "+cap", undoFiles: ["a.ts"], outsideFiles: [], notUndoable: [] },
        putBack: ["b.ts"],
      },
      {
        project: "p2",
        finding: {},
        run: { runId: "fix-2", outcome: { cancelled: false, timed_out: false, summary: "Capped" }, changes: RUN.changes, diff: "+cap", undoFiles: [], outsideFiles: [], notUndoable: [] },
        putBack: [],
      },
    ]);
    expect(read_undoable_fix_runs({ sidecar: null })).toEqual([]);
    expect(read_undoable_fix_runs(null)).toEqual([]);
  });

  it("hands each folder its runs once", () => {
    const store = new UndoableFixRuns();
    let changes = 0;
    store.subscribe(() => (changes += 1));
    const [one] = read_undoable_fix_runs({ undoableFixRuns: [{ projectId: "p1", finding: FINDING, run: RUN, putBack: [] }] });
    store.tell([one!, { ...one!, project: "p2" }]);
    expect([store.count("p1"), store.count("p2")]).toEqual([1, 1]);
    expect(store.take("p1").map((run) => run.run.runId)).toEqual(["fix-1"]);
    expect(store.take("p1")).toEqual([]);
    expect([store.count("p1"), store.count("p2")]).toEqual([0, 1]);
    expect(changes).toBe(2);
  });

  it("offers a run again on the card of its finding, done, with an earlier undo's files put back", () => {
    const [waiting] = read_undoable_fix_runs({ undoableFixRuns: [{ projectId: "p1", finding: FINDING, run: RUN, putBack: ["b.ts"] }] });
    const offered = offered_again(waiting!);
    expect(offered.id).toBe(finding_ids([{ ...FINDING, severity: "high" }])[0]);
    expect(offered.finding).toMatchObject({ ...FINDING, aiFix: true });
    expect(offered.state).toEqual({ kind: "done", run: waiting!.run, lines: [], undo_failed: { message: null, put_back: ["b.ts"] } });
    expect(offered_again({ ...waiting!, putBack: [] }).state).toEqual({ kind: "done", run: waiting!.run, lines: [] });
  });
});
