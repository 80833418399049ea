// What the dependencies screen's parts ask of it: downloads and their cancel, removals, links and
// commands to copy; a failure of a removal or a link is shown on the screen until the next action.
import { useMemo, useState } from "preact/hooks";
import type { DataValue } from "../../data/data_provider";
import { open_external } from "../../data/desktop";
import { uninstall_tool } from "../../data/tool_installs";
import { error_text } from "../../host/error_text";
import type { ToolName } from "../../host/host_records";
import { copy_text } from "../../lib/copy_text";
import { page_text } from "../../texts/page_text";
import type { DepsActions } from "./deps_actions";
import type { RunningDownloads } from "./download_runs";
import { download_tool } from "./download_store";

interface ToolsReader {
  read(): void;
  mounted: { current: boolean };
}

export function useDepsActions(data: DataValue, runs: RunningDownloads, { read, mounted }: ToolsReader) {
  const [action_error, set_action_error] = useState<string | null>(null);
  const [removing, set_removing] = useState<ToolName | null>(null);
  const actions = useMemo<DepsActions>(
    () => ({
      removing,
      download: (tool) => {
        void download_tool(tool, data).then(() => mounted.current && read());
      },
      cancel: (tool) => {
        const job = runs[tool]?.job;
        if (job) data.cancelJob(job);
      },
      remove: (tool) => {
        set_action_error(null);
        set_removing(tool);
        uninstall_tool(tool)
          .then(
            () => void data.toast({ kind: "ok", title: page_text("deps.removed") }),
            (failure) => mounted.current && set_action_error(error_text(failure)),
          )
          .finally(() => {
            if (!mounted.current) return;
            set_removing(null);
            read();
          });
      },
      open: (url) => {
        set_action_error(null);
        open_external(url).catch((failure) => mounted.current && set_action_error(error_text(failure)));
      },
      copy: (command) => {
        void copy_text(command).then((copied) => copied && data.toast({ kind: "ok", title: page_text("deps.copied") }));
      },
    }),
    [data, runs, removing, read, mounted],
  );
  return { actions, action_error };
}
