import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { display_cut } from "../lib/display_cut";
import type { Tone } from "../lib/tone";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface FigureProps {
  label: ComponentChildren;
  value: ComponentChildren;
  /** What the value counts, after it, when the label alone leaves that open. */
  unit?: ComponentChildren;
  sub?: ComponentChildren;
  icon?: IconName;
  tone?: Tone;
}

/** One key figure: what it counts, the number, and an optional line under it. */
export function Figure({ label, value, unit, sub, icon, tone }: FigureProps) {
  return (
    <div class={clsx("kpi", tone && `tone-${tone}`)}>
      <div class="kpi-label">
        {icon && <Icon name={icon} size={14} />}
        {label}
      </div>
      <div class="kpi-value">
        {value}
        {unit && <span class="kpi-unit"> {unit}</span>}
      </div>
      {sub && <div class="kpi-sub">{display_cut(sub)}</div>}
    </div>
  );
}
