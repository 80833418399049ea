// The host events the main page listens to, with their payloads as the senders write them.
import { listen_event, type Unlisten } from "./page_host";

/** One progress notification of a tool request: the tool's own members and the request's job. */
export interface SidecarProgress {
  requestId?: number;
  job?: string;
  /** One output line of the running method. */
  line?: string;
  n?: number;
  total?: number;
  [member: string]: unknown;
}

export type ToolDownloadStage = "resolve" | "download" | "verify" | "unpack" | "install" | "done" | "error" | "cancelled";

export interface ToolDownloadProgress {
  job: string;
  tool: string;
  stage: ToolDownloadStage;
  received: number;
  total: number | null;
  message: string;
}

export interface HostEvents {
  "sidecar-progress": SidecarProgress;
  /** The command-line tool the host last started has ended (crashed, or stopped by the host). */
  "sidecar-stopped": null;
  "ai-fix": { job: string; line: string };
  "tool-download": ToolDownloadProgress;
  /** The route name of a deep link. */
  "deep-link": string;
  /** The id of the app folder a deep link opened. */
  "deep-link-folder": string;
  /** A screen route as JSON text. */
  "tray-route": string;
  "tray-action": "read" | "mute-toggle";
  /** The tray card asks for a fresh snapshot. */
  "card-request": null;
  "update-progress": { received: number; total: number | null };
}

export type HostEventName = keyof HostEvents;

interface SidecarProgressPayload {
  params?: unknown;
  job?: string;
}

// Progress handlers match by job name, so the request's job travels inside the tool's members.
function flatten_progress(payload: SidecarProgressPayload): SidecarProgress {
  const params = typeof payload.params === "object" && payload.params !== null ? payload.params : {};
  return (payload.job === undefined ? { ...params } : { ...params, job: payload.job }) as SidecarProgress;
}

/** Subscribes to a host event; yields, once the host confirmed it, the function that ends it. */
export function listen_host_event<E extends HostEventName>(
  event: E,
  handler: (payload: HostEvents[E]) => void,
): Promise<Unlisten> {
  if (event === "sidecar-progress") {
    return listen_event<SidecarProgressPayload>(event, (payload) =>
      (handler as (progress: SidecarProgress) => void)(flatten_progress(payload ?? {})),
    );
  }
  return listen_event<HostEvents[E]>(event, handler);
}
