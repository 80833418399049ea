// The frame both kinds of finding share: a tone with its icon, a title line with chips, actions, and
// whatever the kind adds below.
import clsx from "clsx";
import type { ComponentChildren } from "preact";
import type { WriteAction } from "../../../data/write_action";
import type { WriteHook } from "../../../data/write_hook";
import type { Tone } from "../../../lib/tone";
import type { ContextMenuProps } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { tone_icon } from "../../../ui/Notice";
import { LinkButton } from "../../write/LinkButton";
import { WriteButton } from "../../write/WriteButton";
import { quick_fix_hint, type QuickFix } from "./quick_fix";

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
export function StoreChip({ store }: { store: string | null | undefined }) {
  if (store !== "apple" && store !== "play") return null;
  return <Chip tone="outline" text={store === "apple" ? "App Store" : "Google Play"} />;
}

export interface FindingActionsProps {
  url: string | null | undefined;
  /** The finding's quick fix and the write that makes it; both null without one. */
  fix: QuickFix | null;
  action: WriteAction | null;
  hook: WriteHook;
}

/** The finding's link and its quick fix, as a card's actions. */
export function FindingActions({ url, fix, action, hook }: FindingActionsProps) {
  return (
    <>
      {url && <LinkButton url={url} />}
      {fix && action && <WriteButton action={action} hook={hook} icon="wand" label={page_text("checks.fix")} hint={quick_fix_hint(fix)} />}
    </>
  );
}
