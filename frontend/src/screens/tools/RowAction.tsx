import { format_bytes } from "../../lib/format";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import type { DepsActions } from "./deps_actions";
import { DownloadBar } from "./DownloadBar";
import type { RunningDownloads } from "./download_runs";
import type { RowAction as Action } from "./tool_rows";

export function RowAction({ action, runs, actions }: { action: Action; runs: RunningDownloads; actions: DepsActions }) {
  switch (action.kind) {
    case "progress": {
      const run = runs[action.tool];
      return run ? <DownloadBar run={run} onCancel={() => actions.cancel(action.tool)} /> : null;
    }
    case "remove":
      return (
        <button type="button" class="btn" disabled={actions.removing === action.tool} onClick={() => actions.remove(action.tool)}>
          <Icon name="trash" />
          {page_text("deps.remove")}
        </button>
      );
    case "download": {
      const { info } = action;
      const label = page_text("deps.download");
      return (
        <button
          type="button"
          class="btn btn-primary"
          title={`${info.license} · ${info.source}`}
          onClick={() => actions.download(action.tool)}
        >
          <Icon name="download" />
          {info.size ? `${label} · ${format_bytes(info.size)}` : label}
        </button>
      );
    }
    case "unavailable":
      return <Chip tone="outline" text={page_text("deps.unavailable")} />;
    case "getIt":
      return (
        <button type="button" class="btn" onClick={() => actions.open(action.url)}>
          <Icon name="external" />
          {page_text("deps.getIt")}
        </button>
      );
    case "none":
      return null;
  }
}
