import clsx from "clsx";
import type { ComponentChildren } from "preact";
import type { Tone } from "../lib/tone";
import { page_locale } from "../texts/page_text";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";
import { delta_mark, delta_text } from "./stat_delta";

export interface StatProps {
  label: ComponentChildren;
  value: ComponentChildren;
  delta?: number | null;
  /** Less is better for this figure: a fall is marked as the good direction. */
  invert?: boolean;
  /** How the delta's number is written; by default in the page's number format, up to two digits. */
  format?: (value: number) => string;
  sub?: ComponentChildren;
  icon?: IconName;
  tone?: Tone;
  onClick?: () => void;
}

const plain_number = (value: number) => value.toLocaleString(page_locale(), { maximumFractionDigits: 2 });

export function Stat({ label, value, delta, invert = false, format = plain_number, sub, icon, tone, onClick }: StatProps) {
  const mark = delta_mark(delta, invert);
  const content = (
    <>
      <span class="ds-stat-label">
        {icon && <Icon name={icon} size={14} />}
        {label}
      </span>
      <span class="ds-stat-value">{value}</span>
      {typeof delta === "number" && Number.isFinite(delta) && (
        <span class={clsx("ds-stat-delta", mark)}>{delta_text(delta, format)}</span>
      )}
      {sub && <span class="ds-stat-sub">{sub}</span>}
    </>
  );
  const classes = clsx("ds-stat", tone && `tone-${tone}`);
  return onClick ? (
    <button type="button" class={classes} onClick={onClick}>
      {content}
    </button>
  ) : (
    <div class={classes}>{content}</div>
  );
}
