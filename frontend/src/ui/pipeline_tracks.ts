// One row per store of the two-store pipeline: which of the five stages the store's coming (else
// current) release has passed, where it stands now and how it reads aloud.
import { format_share, MISSING } from "../lib/format";
import type { StoreSide } from "../lib/portfolio_app";
import { now_and_next, phase_text, type ReleaseEntry } from "../lib/release_model";
import { release_progress, STAGES, type Stage } from "../lib/release_progress";
import type { Tone } from "../lib/tone";
import { page_text } from "../texts/page_text";

export interface PipelineCell {
  stage: Stage;
  done: boolean;
  current: boolean;
  /** The current cell's tone; null on the others. */
  tone: Tone | null;
  /** Width in percent of the inner bar of a partial rollout. */
  bar: number | null;
}

export interface PipelineTrack {
  store: StoreSide;
  name: string;
  /** The app is not on this store: drawn dimmed. */
  off: boolean;
  cells: PipelineCell[];
  /** The version and a partial share, or "–". */
  value: string;
  label: string;
}

export const TRACK_NAMES: Readonly<Record<StoreSide, string>> = { ios: "App Store", android: "Play" };

// A sliver of a rollout still shows that one started.
const MIN_BAR_PERCENT = 8;

function partial(share: number | null): share is number {
  return share !== null && share < 1;
}

export function pipeline_track(store: StoreSide, releases: readonly ReleaseEntry[], on: boolean): PipelineTrack {
  const { now, next } = now_and_next(releases, store);
  const release = on ? (next ?? now) : null;
  const progress = release_progress(store, release);
  const share = progress.share;
  const cells = STAGES.map((stage, index): PipelineCell => {
    const current = index === progress.at;
    return {
      stage,
      done: index < progress.at,
      current,
      tone: current ? progress.tone : null,
      bar: current && stage === "rollout" && partial(share) ? Math.max(MIN_BAR_PERCENT, share * 100) : null,
    };
  });
  const name = TRACK_NAMES[store];
  if (!release) {
    const label = `${name}: ${page_text(on ? "portfolio.noVersion" : "app.notOnStore")}`;
    return { store, name, off: !on, cells, value: MISSING, label };
  }
  const version = release.version?.trim() ?? "";
  const shown_share = partial(share) ? format_share(share) : null;
  const value = shown_share ? `${version} · ${shown_share}` : version;
  const phase = shown_share ? `${phase_text(release.phase)} ${shown_share}` : phase_text(release.phase);
  return { store, name, off: false, cells, value, label: `${name}: ${version} · ${phase}` };
}
