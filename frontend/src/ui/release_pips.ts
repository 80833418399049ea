// The five progress pips of one release, as tables draw them beside its phase chip.
import { format_share } from "../lib/format";
import type { ReleaseProgress } from "../lib/release_progress";
import type { Tone } from "../lib/tone";

/** A pip is off, on in the plain colour, or lit in a tone that says more than "it got here". */
export type PipMark = "off" | "on" | Tone;

export interface ReleasePipMarks {
  marks: PipMark[];
  /** The share of a partial rollout, written after the pips. */
  share: string | null;
}

const PIPS = 5;

export function release_pip_marks({ at, tone, share }: Pick<ReleaseProgress, "at" | "tone" | "share">): ReleasePipMarks {
  const marks = Array.from({ length: PIPS }, (_, index): PipMark => {
    if (index < at) return "on";
    if (index > at) return "off";
    return tone === "neutral" || tone === "accent" ? "on" : tone;
  });
  return { marks, share: share !== null && share < 1 ? format_share(share) : null };
}
