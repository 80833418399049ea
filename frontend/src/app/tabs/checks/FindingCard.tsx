// The frame both kinds of finding share: a tone with its icon, a title line with chips, actions, and
// whatever the kind adds below.
import clsx from "clsx";
import type { ComponentChildren } from "preact";
import type { ContextMenuProps } from "../../../menus/use_context_menu";
import type { Tone } from "../../../lib/tone";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { tone_icon } from "../../../ui/Notice";

export interface FindingCardProps {
  tone: Tone;
  title: ComponentChildren;
  chips?: ComponentChildren;
  actions?: ComponentChildren;
  menu?: ContextMenuProps;
  children?: ComponentChildren;
}

export function FindingCard({ tone, title, chips, actions, menu, children }: FindingCardProps) {
  return (
    <li class={clsx("check-finding", `tone-${tone}`)} {...menu}>
      <span class={clsx("check-finding-icon", tone)}>
        <Icon name={tone_icon(tone)} />
      </span>
      <div class="check-finding-body">
        <div class="check-finding-head">
          <span class="check-finding-title">{title}</span>
          {chips}
          {actions && <span class="check-finding-actions">{actions}</span>}
        </div>
        {children}
      </div>
    </li>
  );
}

/** The store a finding is about, as a chip; nothing for a finding about neither. */
export function StoreChip({ store }: { store: string | undefined }) {
  if (store !== "apple" && store !== "play") return null;
  return <Chip tone="outline" text={store === "apple" ? "App Store" : "Google Play"} />;
}
