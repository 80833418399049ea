// One read of what this computer has: the command-line tool's report and the program's own
// downloads, together, on the local lane so that store reads never hold it up.
import type { ReadRegistry } from "../../data/read_registry";
import { SYSTEM_TOOLS_KEY } from "../../data/read_key";
import { hostApi } from "../../host/host_api";
import type { ToolInfo } from "../../host/host_records";
import { read_error_text, type ToolResult } from "../../host/tool_result";
import { store_error_text } from "../../lib/store_errors";
import { read_local_tools, type LocalTools } from "./local_tools";

export interface ToolsReading {
  local: LocalTools;
  downloads: ToolInfo[];
}

/** The report of a "system.tools" result; a result without one fails with the tool's reason. */
export function tools_of_result(result: ToolResult): LocalTools {
  const local = result.ok === false ? null : read_local_tools(result);
  if (local === null) throw new Error(read_error_text(result, (raw) => store_error_text(raw)));
  return local;
}

export function read_tools(registry: ReadRegistry): Promise<ToolsReading> {
  const run = async (): Promise<ToolsReading> => {
    const [result, downloads] = await Promise.all([hostApi.call("system.tools"), hostApi.toolsInfo()]);
    return { local: tools_of_result(result), downloads };
  };
  return registry.read({ key: SYSTEM_TOOLS_KEY, lanes: ["local"], accounts: [], priority: 0, run }, { force: true });
}
