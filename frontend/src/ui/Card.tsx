import type { ComponentChildren } from "preact";
import { display_cut } from "../lib/display_cut";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface CardProps {
  title?: ComponentChildren;
  icon?: IconName;
  sub?: ComponentChildren;
  actions?: ComponentChildren;
  /** The card's last element as it is, such as an ErrorFoot or a "card-foot" line. */
  foot?: ComponentChildren;
  pad?: boolean;
  id?: string;
  children?: ComponentChildren;
}

export function Card({ title, icon, sub, actions, foot, pad = true, id, children }: CardProps) {
  const has_head = Boolean(title || sub || actions);
  return (
    <div class="card" id={id}>
      {has_head && (
        <div class="card-head">
          <div class="card-titles">
            {title && (
              <h3 class="card-title">
                {icon && <Icon name={icon} />}
                {display_cut(title)}
              </h3>
            )}
            {sub && <div class="card-sub">{display_cut(sub)}</div>}
          </div>
          {actions && <div class="card-actions">{actions}</div>}
        </div>
      )}
      <div class={pad ? "card-body" : undefined}>{children}</div>
      {foot}
    </div>
  );
}
