import clsx from "clsx";
import type { ComponentChildren } from "preact";
import type { Tone } from "../lib/tone";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface PillProps {
  tone?: Tone;
  text: ComponentChildren;
  icon?: IconName;
  solid?: boolean;
  title?: string;
}

export function Pill({ tone = "neutral", text, icon, solid = false, title }: PillProps) {
  return (
    <span class={clsx("ds-pill", tone, solid && "solid")} title={title}>
      {icon ? <Icon name={icon} size={12} /> : <span class="ds-pill-dot" />}
      {text}
    </span>
  );
}
