// The panel under the folder list that follows one tool run of a folder: its job's progress lines
// while it runs, then what the run answered.
import type { WriteWithConfirmAnswer } from "../../host/host_records";
import type { SidecarProgress } from "../../host/host_events";
import { read_error_text, type ToolResult } from "../../host/tool_result";
import { mask_home } from "../../lib/home_path";
import { store_error_text } from "../../lib/store_errors";
import { page_text } from "../../texts/page_text";

/** A long check prints thousands of lines; the end of the log is what tells what happened. */
export const RUN_LINES_KEPT = 401;

export interface RunPanel {
  title: string;
  /** The folder's name. */
  project: string;
  job: string;
  lines: readonly string[];
  result: ToolResult | null;
  /** The confirmed write's answer, for a gallery run. */
  outcome: WriteWithConfirmAnswer | null;
  error: string | null;
}

export function open_run(title: string, project: string, job: string): RunPanel {
  return { title, project, job, lines: [], result: null, outcome: null, error: null };
}

/** The panel with the progress line added when it belongs to the panel's job; else the same panel. */
export function with_progress(panel: RunPanel, progress: SidecarProgress): RunPanel {
  if (progress.job !== panel.job || typeof progress.line !== "string") return panel;
  return { ...panel, lines: [...panel.lines, progress.line].slice(-RUN_LINES_KEPT) };
}

/** Where the run stands, in words. */
export function run_state_text(panel: RunPanel): string {
  if (panel.error !== null) return page_text("run.failed");
  if (panel.outcome !== null) {
    if (panel.outcome.confirmed) return page_text("run.applied");
    return page_text(panel.outcome.stage === "dialog" ? "run.cancelled" : "run.dryFailed");
  }
  if (panel.result !== null) {
    return panel.result.ok === true ? page_text("run.done") : read_error_text(panel.result, (raw) => store_error_text(raw));
  }
  return page_text("run.running");
}

/** The tool's own output once it answered, else what it printed so far; never empty, so the log keeps its height. */
export function run_log(panel: RunPanel, home: string | null | undefined): string {
  const text = panel.result?.output || panel.lines.join("\n");
  return mask_home(text, home) || " ";
}
