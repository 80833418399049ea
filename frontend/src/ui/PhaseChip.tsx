import type { TimeValue } from "../lib/format";
import type { ReleaseEntry } from "../lib/release_model";
import { Chip } from "./Chip";
import { phase_chip } from "./phase_chip";

export function PhaseChip({ release, now }: { release: ReleaseEntry | null | undefined; now?: TimeValue }) {
  const chip = phase_chip(release, now);
  return <Chip tone={chip.tone} text={chip.text} {...(chip.title ? { title: chip.title } : {})} />;
}
