import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { display_cut } from "../lib/display_cut";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface SectionProps {
  title: ComponentChildren;
  icon?: IconName;
  sub?: ComponentChildren;
  actions?: ComponentChildren;
  /** Without the section's own surface: its content sits on the page. */
  plain?: boolean;
  pad?: boolean;
  id?: string;
  children?: ComponentChildren;
}

/** A titled part of a screen; its heading names it for assistive technology. */
export function Section({ title, icon, sub, actions, plain = false, pad = true, id, children }: SectionProps) {
  const heading = useId();
  return (
    <section class={clsx("ds-sec", plain && "plain")} id={id} aria-labelledby={heading}>
      <div class="ds-sec-head">
        <div class="ds-sec-titles">
          <h2 class="ds-sec-title" id={heading}>
            {icon && <Icon name={icon} />}
            {display_cut(title)}
          </h2>
          {sub && <p class="ds-sec-sub">{display_cut(sub)}</p>}
        </div>
        {actions && <div class="ds-sec-actions">{actions}</div>}
      </div>
      <div class={pad ? "ds-sec-body" : undefined}>{children}</div>
    </section>
  );
}
