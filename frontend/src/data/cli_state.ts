// Whether the command-line tool runs, as the foot and Settings › CLI say it.
import type { DataState } from "./data_state";

export type CliState = "running" | "down" | "starting";

/** Down once its status or its end said so, or its start failed; starting before the first status. */
export function cli_state(data: Pick<DataState, "sidecar" | "sidecarError">): CliState {
  if (data.sidecar?.running) return "running";
  if (data.sidecar || data.sidecarError !== null) return "down";
  return "starting";
}
