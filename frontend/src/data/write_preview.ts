// Between a passed dry run and the confirmation, the shell's preview dialog shows what a write would
// change and lets the user stop there. Without a dialog on the page the write goes on to the host's
// own confirmation, which the user answers anyway. The dialog is src/ui/WritePreview.tsx.
import type { ToolResult } from "../host/tool_result";

/** Resolves true when the user continues, false when the user cancels or closes. */
export type WritePreview = (title: string, dryRun: ToolResult) => Promise<boolean>;

let mounted: WritePreview | null = null;

export function request_write_preview(title: string, dryRun: ToolResult): Promise<boolean> {
  return mounted === null ? Promise.resolve(true) : mounted(title, dryRun);
}

/** Called by the dialog when it mounts; returns what it calls when it unmounts. */
export function mount_write_preview(preview: WritePreview): () => void {
  mounted = preview;
  return () => {
    if (mounted === preview) mounted = null;
  };
}
