import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { error_hint } from "../lib/hints";
import type { Tone } from "../lib/tone";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface NoticeProps {
  tone?: Tone;
  text: ComponentChildren;
  icon?: IconName;
  action?: ComponentChildren;
}

/** The icon a tone shows by itself. */
export function tone_icon(tone: Tone): IconName {
  if (tone === "bad") return "alertCircle";
  if (tone === "warn") return "alert";
  if (tone === "ok") return "check";
  return "info";
}

/** A line of news in a tone; a "bad" one is announced at once, the others politely. */
export function Notice({ tone = "info", text, icon, action }: NoticeProps) {
  return (
    <div class={clsx("notice", tone)} role={tone === "bad" ? "alert" : "status"}>
      <Icon name={icon ?? tone_icon(tone)} />
      <div class="notice-text">{text}</div>
      {action && <div class="notice-action">{action}</div>}
    </div>
  );
}

/** The fix hint of a known store error, or nothing. */
function ErrorHint({ error }: { error: string }) {
  const hint = error_hint(error);
  if (hint === null) return null;
  return (
    <span class="err-hint">
      <Icon name="wand" size={14} />
      {page_text(hint)}
    </span>
  );
}

export interface ErrorNoticeProps {
  error: string;
  tone?: Tone;
  /** The screen still shows the previous read: say so before the error. */
  keep?: boolean;
  action?: ComponentChildren;
}

export function ErrorNotice({ error, tone = "warn", keep = false, action }: ErrorNoticeProps) {
  const text = keep ? page_text("common.readFailedKeep", { error }) : error;
  return (
    <Notice
      tone={tone}
      action={action}
      text={
        <>
          <span class="selectable">{text}</span>
          <ErrorHint error={error} />
        </>
      }
    />
  );
}

/** A card's last line when what the card reads failed. */
export function ErrorFoot({ error }: { error: string }) {
  return (
    <div class="card-foot err-foot">
      <Icon name="alertCircle" size={14} />
      <span class="selectable">{error}</span>
      <ErrorHint error={error} />
    </div>
  );
}
