import clsx from "clsx";
import type { ComponentChildren } from "preact";
import type { Tone } from "../lib/tone";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";
import { Illustration } from "./Illustration";

export interface EmptyStateProps {
  /** The illustration's kind. */
  kind: string;
  title: ComponentChildren;
  text?: ComponentChildren;
  actions?: ComponentChildren;
  compact?: boolean;
  /** Its heading's level: 3 inside a section, 2 when it fills a screen under the page title. */
  level?: 2 | 3;
}

/** What a screen or card shows when it has nothing yet, and what to do about it. */
export function EmptyState({ kind, title, text, actions, compact = false, level = 3 }: EmptyStateProps) {
  const Heading = level === 2 ? "h2" : "h3";
  return (
    <div class={clsx("empty", compact && "compact")}>
      <Illustration kind={kind} />
      <Heading class="empty-title">{title}</Heading>
      {text && <p class="empty-text">{text}</p>}
      {actions && <div class="empty-actions">{actions}</div>}
    </div>
  );
}

export interface EmptyLineProps {
  icon?: IconName;
  text: ComponentChildren;
  action?: ComponentChildren;
  tone?: Tone;
}

/** The one-line form, for a list or a section that came back empty. */
export function EmptyLine({ icon = "sparkle", text, action, tone }: EmptyLineProps) {
  return (
    <div class={clsx("ds-empty", tone && `tone-${tone}`)} role="status">
      <Icon name={icon} />
      <span class="ds-empty-text">{text}</span>
      {action}
    </div>
  );
}
