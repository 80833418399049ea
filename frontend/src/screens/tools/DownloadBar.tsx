import clsx from "clsx";
import { page_text } from "../../texts/page_text";
import { download_progress, type RunningDownload } from "./download_runs";

export function DownloadBar({ run, onCancel }: { run: RunningDownload; onCancel: () => void }) {
  const progress = download_progress(run);
  const stage = page_text(progress.stage);
  return (
    <div class="deps-progress">
      <div
        class={clsx("bar", "thin", !progress.determinate && "deps-bar-unknown")}
        role="progressbar"
        aria-label={stage}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={progress.share === null ? undefined : Math.round(progress.share * 100)}
      >
        <span class="bar-fill" style={progress.share === null ? undefined : { width: `${Math.round(progress.share * 100)}%` }} />
      </div>
      <div class="deps-progress-text">
        <span>{stage}</span>
        {progress.sizes && <span class="deps-sizes">{progress.sizes}</span>}
      </div>
      <button type="button" class="btn" onClick={onCancel}>
        {page_text("common.cancel")}
      </button>
    </div>
  );
}
