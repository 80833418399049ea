import type { TimeValue } from "../lib/format";
import type { ReleaseEntry } from "../lib/release_model";
import { phase_chip } from "./phase_chip";

export function PhaseChip({ release, now }: { release: ReleaseEntry | null | undefined; now?: TimeValue }) {
  const chip = phase_chip(release, now);
  return (
    <span class={`chip ${chip.tone}`} title={chip.title || undefined}>
      <span class="dot" aria-hidden="true" />
      {chip.text}
    </span>
  );
}
