import clsx from "clsx";
import type { Tone } from "../lib/tone";
import { meter_percent } from "./meter";

export interface BarMeterProps {
  /** A share from 0 to 1; values outside are clamped. */
  value: number | null | undefined;
  tone?: Tone;
  thin?: boolean;
  label?: string;
}

export function BarMeter({ value, tone = "accent", thin = false, label }: BarMeterProps) {
  const percent = meter_percent(value);
  return (
    <div
      class={clsx("bar", tone !== "accent" && tone, thin && "thin")}
      role="meter"
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={percent}
      aria-label={label}
    >
      <span class="bar-fill" style={{ width: `${percent}%` }} />
    </div>
  );
}
