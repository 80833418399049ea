import clsx from "clsx";
import type { ComponentChildren } from "preact";
import type { Tone } from "../lib/tone";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface FigureProps {
  label: ComponentChildren;
  value: ComponentChildren;
  sub?: ComponentChildren;
  icon?: IconName;
  tone?: Tone;
}

/** One key figure: what it counts, the number, and an optional line under it. */
export function Figure({ label, value, sub, icon, tone }: FigureProps) {
  return (
    <div class={clsx("kpi", tone && `tone-${tone}`)}>
      <div class="kpi-label">
        {icon && <Icon name={icon} size={14} />}
        {label}
      </div>
      <div class="kpi-value">{value}</div>
      {sub && <div class="kpi-sub">{sub}</div>}
    </div>
  );
}
