// The program downloads that run now, one per tool, followed through their "tool-download" events.
import type { ToolName } from "../../host/host_records";
import type { ToolDownloadProgress, ToolDownloadStage } from "../../host/host_events";
import { format_bytes, format_number } from "../../lib/format";

export interface RunningDownload {
  job: string;
  stage: ToolDownloadStage;
  received: number;
  total: number | null;
}

export type RunningDownloads = Readonly<Partial<Record<ToolName, RunningDownload>>>;

export function start_run(runs: RunningDownloads, tool: ToolName, job: string): RunningDownloads {
  return { ...runs, [tool]: { job, stage: "resolve", received: 0, total: null } };
}

export function end_run(runs: RunningDownloads, tool: ToolName): RunningDownloads {
  const rest = { ...runs };
  delete rest[tool];
  return rest;
}

const as_count = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : null);

// The job's own end arrives as the answer of the install; its last events only repeat it.
const ENDED_STAGES: ReadonlySet<ToolDownloadStage> = new Set(["done", "error", "cancelled"]);

/** The runs after one event; an event of a job that is not running leaves them as they were. */
export function apply_download_event(runs: RunningDownloads, event: ToolDownloadProgress): RunningDownloads {
  const entry = Object.entries(runs).find(([, run]) => run.job === event.job);
  if (!entry || ENDED_STAGES.has(event.stage)) return runs;
  const [tool, run] = entry;
  const total = as_count(event.total);
  return { ...runs, [tool]: { ...run, stage: event.stage, received: as_count(event.received) ?? 0, total: total === 0 ? null : total } };
}


export interface DownloadProgress {
  /** Null while the size is unknown: the bar then moves, or under reduced motion stands full and faint. */
  share: number | null;
  /** False while the size is unknown. */
  determinate: boolean;
  /** The stage's text key, "dl." and the stage. */
  stage: string;
  /** "received / total" once the total is known. */
  sizes: string | null;
}

// Nothing received yet is a size like any other here, not an unknown one.
const received_text = (bytes: number) => (bytes > 0 ? format_bytes(bytes) : `${format_number(0)} KB`);

export function download_progress(run: RunningDownload): DownloadProgress {
  const stage = `dl.${run.stage}`;
  if (run.total === null) return { share: null, determinate: false, stage, sizes: null };
  return {
    share: Math.min(1, run.received / run.total),
    determinate: true,
    stage,
    sizes: `${received_text(run.received)} / ${format_bytes(run.total)}`,
  };
}
