import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { display_cut } from "../lib/display_cut";
import type { Tone } from "../lib/tone";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export type ChipTone = Tone | "outline";

export interface ChipProps {
  tone?: ChipTone;
  text: ComponentChildren;
  icon?: IconName;
  /** A dot in the tone's colour when there is no icon; outline chips never have one. */
  dot?: boolean;
  title?: string;
}

export function Chip({ tone = "neutral", text, icon, dot = true, title }: ChipProps) {
  return (
    <span class={clsx("chip", tone)} title={title}>
      {icon ? <Icon name={icon} size={12} /> : dot && tone !== "outline" && <span class="chip-dot" />}
      {display_cut(text)}
    </span>
  );
}

/** Marks an app that lives on a store account only, with no app folder on this machine. */
export function StoreOnlyTag() {
  return <Chip tone="outline" icon="cloud" text={page_text("apps.storeOnly")} title={page_text("apps.storeOnlyHint")} />;
}
