// The output lines of one running job, from whichever host event carries them.
import { listen_host_event } from "./host_events";
import type { Unlisten } from "./page_host";

/**
 * Hands `on_line` each line of `job`, with the tool request that sent it when the event names one
 * (one job may run several requests); null when the host would not subscribe. The lines only show
 * progress: the job's own answer still reports how it ended.
 */
export async function follow_job_lines(
  event: "sidecar-progress" | "ai-fix",
  job: string,
  on_line: (line: unknown, request: unknown) => void,
): Promise<Unlisten | null> {
  try {
    return await listen_host_event(event, (payload) => {
      if (payload.job === job) on_line(payload.line, "requestId" in payload ? payload.requestId : undefined);
    });
  } catch {
    return null;
  }
}
