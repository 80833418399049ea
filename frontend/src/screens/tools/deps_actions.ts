import type { ToolName } from "../../host/host_records";

/** What the parts of the dependencies screen can ask the screen to do. */
export interface DepsActions {
  download(tool: ToolName): void;
  cancel(tool: ToolName): void;
  remove(tool: ToolName): void;
  open(url: string): void;
  copy(command: string): void;
  /** The program tool whose removal runs now. */
  removing: ToolName | null;
}
