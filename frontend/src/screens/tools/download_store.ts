// The program downloads running now. They outlive the screen: a download goes on while the user
// looks elsewhere, and the screen shows it again on its return instead of offering a second one.
import { error_text } from "../../host/error_text";
import { hostApi } from "../../host/host_api";
import { listen_host_event } from "../../host/host_events";
import type { ToolName } from "../../host/host_records";
import { make_job_id } from "../../host/job_id";
import type { Unlisten } from "../../host/page_host";
import type { ToastInput } from "../../data/toasts";
import { apply_download_event, end_run, start_run, type RunningDownloads } from "./download_runs";
import { download_end_toast, download_start_toast, type DownloadEnd } from "./download_toasts";

export interface DownloadToasts {
  toast(record: ToastInput): string;
  updateToast(id: string, changes: Partial<ToastInput>): void;
}

let runs: RunningDownloads = {};
const listeners = new Set<() => void>();
// Progress events are followed only while something downloads.
let following: Promise<Unlisten | null> | null = null;

function set_runs(next: RunningDownloads): void {
  if (next === runs) return;
  runs = next;
  for (const listener of listeners) listener();
}

function follow_progress(): Promise<unknown> {
  following ??= listen_host_event("tool-download", (event) => set_runs(apply_download_event(runs, event))).catch(() => null);
  return following;
}

function stop_following(): void {
  const ending = following;
  following = null;
  void ending?.then((unlisten) => unlisten?.()).catch(() => {});
}

export function running_downloads(): RunningDownloads {
  return runs;
}

export function subscribe_downloads(listener: () => void): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

/** Downloads and installs one program tool; settles once the job has ended, however it ended. */
export async function download_tool(tool: ToolName, toasts: DownloadToasts): Promise<void> {
  if (runs[tool]) return;
  const job = make_job_id(`dl-${tool}`);
  set_runs(start_run(runs, tool, job));
  toasts.toast(download_start_toast(tool, job));
  let end: DownloadEnd;
  try {
    await follow_progress();
    end = { ok: true, answer: await hostApi.installTool(tool, job) };
  } catch (failure) {
    end = { ok: false, failure: error_text(failure) };
  }
  toasts.updateToast(job, download_end_toast(tool, end));
  set_runs(end_run(runs, tool));
  if (Object.keys(runs).length === 0) stop_following();
}
