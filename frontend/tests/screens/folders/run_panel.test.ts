import { describe, expect, it } from "vitest";
import type { WriteWithConfirmAnswer } from "../../../src/host/host_records";
import type { ToolResult } from "../../../src/host/tool_result";
import { open_run, RUN_LINES_KEPT, run_log, run_state_text, with_progress, type RunPanel } from "../../../src/screens/folders/run_panel";

const HOME = "/home/dev";
const panel = (changes: Partial<RunPanel> = {}): RunPanel => ({ ...open_run("Config check", "Star Run", "check-1"), ...changes });

describe("progress lines of the run panel", () => {
  it("keeps only its own job's lines, and of those the last ones", () => {
    let shown = panel();
    for (let n = 1; n <= RUN_LINES_KEPT + 20; n += 1) {
      shown = with_progress(shown, { job: "check-1", line: `line ${n}` });
      shown = with_progress(shown, { job: "check-2", line: `other ${n}` });
    }
    expect(RUN_LINES_KEPT).toBe(401);
    expect(shown.lines).toHaveLength(401);
    expect(shown.lines[0]).toBe("line 21");
    expect(shown.lines.at(-1)).toBe(`line ${RUN_LINES_KEPT + 20}`);
  });

  it.each([
    ["another job", { job: "check-2", line: "x" }],
    ["no job", { line: "x" }],
    ["a count without a line", { job: "check-1", n: 3, total: 9 }],
  ])("leaves the panel unchanged for %s", (_case, progress) => {
    const before = panel({ lines: ["kept"] });
    expect(with_progress(before, progress)).toBe(before);
  });
});

const confirmed: WriteWithConfirmAnswer = { confirmed: true, stage: "done", dryRun: { ok: true }, result: { ok: true } };
const in_dialog: WriteWithConfirmAnswer = { confirmed: false, stage: "dialog", dryRun: { ok: true } };
const dry_failed: WriteWithConfirmAnswer = { confirmed: false, stage: "dry-run", dryRun: { ok: false, error: "no shots" } };
const failed_check: ToolResult = { ok: false, exitCode: 2, error: "config: missing apple.bundleId", output: "12:00:01 [local] reading\n" };

describe("the run's state", () => {
  it.each<[string, Partial<RunPanel>, string]>([
    ["no answer yet", {}, "Running"],
    ["a failed call, even with a result", { error: "sidecar stopped", result: { ok: true } }, "Failed"],
    ["a check that passed", { result: { ok: true, exitCode: 0 } }, "Done"],
    ["a check that failed: the explained error", { result: failed_check }, "config: missing apple.bundleId"],
    ["a check that failed without any text", { result: { ok: false, exitCode: 7 } }, "The command stopped without an error message (exit 7); the log has the details"],
    ["a confirmed gallery", { outcome: confirmed, result: confirmed.dryRun }, "Applied after your confirmation"],
    ["a gallery cancelled in the dialog", { outcome: in_dialog, result: in_dialog.dryRun }, "Cancelled in the dialog: nothing was written"],
    ["a gallery whose dry run failed", { outcome: dry_failed, result: dry_failed.dryRun }, "The dry run failed: nothing was written"],
  ])("%s", (_case, changes, expected) => {
    expect(run_state_text(panel(changes))).toBe(expected);
  });
});

describe("the run's log", () => {
  it.each<[string, Partial<RunPanel>, string]>([
    ["the collected lines until the tool answers", { lines: [`[local] ${HOME}/apps/x`, "[local] two"] }, "[local] ~/apps/x\n[local] two"],
    ["the tool's output once it answered, over the lines", { lines: ["seen"], result: { ...failed_check, output: `[local] ${HOME}/a` } }, "[local] ~/a"],
    ["the lines when the answer has no output", { lines: ["seen"], result: { ok: true } }, "seen"],
    ["a single space when there is nothing", {}, " "],
  ])("shows %s, with the home folder masked", (_case, changes, expected) => {
    expect(run_log(panel(changes), HOME)).toBe(expected);
  });
});
