import { clsx } from "clsx";
import type { StoreSide } from "../lib/portfolio_app";
import type { ReleaseEntry } from "../lib/release_model";
import { STAGES, stage_text } from "../lib/release_progress";
import { pipeline_track, type PipelineTrack } from "./pipeline_tracks";

export type StoresOn = Readonly<Record<StoreSide, boolean>>;

export interface PipelineProps {
  releases: readonly ReleaseEntry[];
  stores: StoresOn;
  size?: "md" | "lg";
}

const STORE_ORDER: readonly StoreSide[] = ["ios", "android"];

function Track({ track }: { track: PipelineTrack }) {
  return (
    <div class={clsx("pipe-track", track.off && "off")} role="img" aria-label={track.label}>
      <span class="pipe-store">{track.name}</span>
      {track.cells.map((cell) => (
        <span
          key={cell.stage}
          class={clsx("pipe-cell", cell.done && "done", cell.current && "current", cell.tone)}
        >
          {cell.bar !== null && <span class="pipe-bar" style={{ width: `${cell.bar}%` }} />}
        </span>
      ))}
      <span class="pipe-value">{track.value}</span>
    </div>
  );
}

export function Pipeline({ releases, stores, size = "md" }: PipelineProps) {
  return (
    <div class={clsx("pipeline", size)}>
      <div class="pipe-head" aria-hidden="true">
        <span class="pipe-store" />
        {STAGES.map((stage) => (
          <span key={stage} class="pipe-stage">
            {stage_text(stage)}
          </span>
        ))}
        <span class="pipe-value" />
      </div>
      {STORE_ORDER.map((store) => (
        <Track key={store} track={pipeline_track(store, releases, stores[store])} />
      ))}
    </div>
  );
}
