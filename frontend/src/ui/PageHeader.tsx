import type { ComponentChildren } from "preact";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface PageHeaderProps {
  eyebrow?: ComponentChildren;
  title: ComponentChildren;
  subtitle?: ComponentChildren;
  icon?: IconName;
  actions?: ComponentChildren;
}

/** The top of a screen, holding its one first-level heading. */
export function PageHeader({ eyebrow, title, subtitle, icon, actions }: PageHeaderProps) {
  return (
    <header class="ds-ph">
      <div class="ds-ph-titles">
        {eyebrow && <div class="ds-ph-eyebrow">{eyebrow}</div>}
        <h1 class="ds-ph-title">
          {icon && <Icon name={icon} size={24} />}
          {title}
        </h1>
        {subtitle && <p class="ds-ph-sub">{subtitle}</p>}
      </div>
      {actions && <div class="ds-ph-actions">{actions}</div>}
    </header>
  );
}
