// The toast of one program download, from its start to its end.
import type { ToolName } from "../../host/host_records";
import type { ToastInput } from "../../data/toasts";
import { page_text } from "../../texts/page_text";
import { DOWNLOAD_NAMES } from "./tool_rows";

export function download_start_toast(tool: ToolName, job: string): ToastInput {
  return {
    id: job,
    kind: "job",
    title: page_text("deps.downloading", { tool: DOWNLOAD_NAMES[tool] }),
    detail: page_text("dl.resolve"),
    job,
    progress: null,
  };
}

/** How the job ended: the install's answer text, or the text of its failure. */
export type DownloadEnd = { ok: true; answer: string } | { ok: false; failure: string };

// The host reports a cancel as the failure text "cancelled", whatever stage the job was in.
const CANCELLED = "cancelled";

export function download_end_toast(tool: ToolName, end: DownloadEnd): Partial<ToastInput> {
  if (end.ok) {
    return { kind: "ok", title: page_text("deps.installedToast", { tool: DOWNLOAD_NAMES[tool] }), detail: end.answer, progress: null };
  }
  if (end.failure === CANCELLED) {
    return { kind: "info", title: page_text("toast.cancelled"), detail: page_text("deps.cancelledDetail"), progress: null };
  }
  return { kind: "bad", title: page_text("deps.failed"), detail: end.failure, progress: null };
}
