// Downloads of the local tools the program installs itself; the host reports progress under `job`.
import { hostApi } from "../host/host_api";
import type { ToolName } from "../host/host_records";

/** Resolves to the installed tool's version line. */
export function install_tool(tool: ToolName, job: string) {
  return hostApi.installTool(tool, job);
}

/** Removes the program's own copy of a tool. */
export function uninstall_tool(tool: ToolName) {
  return hostApi.uninstallTool(tool);
}
