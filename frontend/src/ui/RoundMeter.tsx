import { clsx } from "clsx";
import type { Tone } from "../lib/tone";

export interface RoundMeterProps {
  /** A share from 0 to 1; anything outside is clamped. */
  value: number;
  tone?: Tone | undefined;
  label?: string | undefined;
}

function clamp_share(value: number): number {
  return Number.isFinite(value) ? Math.min(1, Math.max(0, value)) : 0;
}

export function RoundMeter({ value, tone = "accent", label }: RoundMeterProps) {
  const share = clamp_share(value);
  return (
    <div
      class={clsx("round-meter", `tone-${tone}`)}
      role="meter"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={Math.round(share * 100)}
    >
      {/* Never narrower than it is tall, so a small share still shows as a round dot. */}
      {share > 0 && <span class="round-meter-fill" style={{ width: `max(var(--meter-h), ${share * 100}%)` }} />}
    </div>
  );
}
