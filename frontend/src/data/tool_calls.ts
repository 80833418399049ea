// Tool methods a view runs when the user acts (dry runs, plans, previews, one-off answers), outside
// the reads the page keeps and schedules (those go through useRead). Views call these, never the host.
import { hostApi, type SidecarParams } from "../host/host_api";
import type { ToolResult } from "../host/tool_result";

/** One run of a tool method for an app's folder or store app; `job` lets the user cancel it. */
export function call_tool<D = unknown>(method: string, target: string | null, params: SidecarParams | null = null, job: string | null = null): Promise<ToolResult<D>> {
  return hostApi.call<D>(method, target, params, job);
}

/** The saved answer of a read, without asking the tool. */
export function saved_answer(method: string, target: string, args: Record<string, unknown> = {}) {
  return hostApi.cached(method, target, args);
}

/** Whether the assistant can fix a finding, and with which program. */
export function assistant_fix_info(project: string, finding: unknown) {
  return hostApi.aiFixInfo(project, finding);
}
