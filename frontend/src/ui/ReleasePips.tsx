import clsx from "clsx";
import { STAGES, stage_text, type ReleaseProgress } from "../lib/release_progress";
import { release_pip_marks } from "./release_pips";

/** The pips are read as the stage the release stands at; the chip beside them says how it stands. */
export function ReleasePips({ progress }: { progress: ReleaseProgress }) {
  const { marks, share } = release_pip_marks(progress);
  const stage = STAGES[progress.at];
  const label = [stage ? stage_text(stage) : null, share].filter(Boolean).join(" ");
  return (
    <span class="pips" role="img" aria-label={label || undefined} aria-hidden={label ? undefined : "true"}>
      {marks.map((mark, index) => (
        <span key={index} class={clsx("pip", mark === "off" ? null : "on", mark !== "on" && mark !== "off" && mark)} />
      ))}
      {share && <span class="pips-share">{share}</span>}
    </span>
  );
}
