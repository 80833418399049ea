// What a read method's run shows: its output, else its error, else its data.
import type { ToolResult } from "../../../host/tool_result";

export function output_text(result: ToolResult): string {
  if (result.output && result.output.trim() !== "") return result.output;
  if (result.error) return result.error;
  return result.data === undefined ? "" : JSON.stringify(result.data, null, 2);
}
