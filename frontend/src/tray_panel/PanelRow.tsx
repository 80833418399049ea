import { Icon } from "../ui/Icon";
import { split_label } from "./label_split";
import { is_actionable, type MenuRow } from "./menu_rows";
import { row_icon } from "./row_icons";

export interface PanelRowProps {
  row: MenuRow;
  index: number;
  active: boolean;
  open: boolean;
  tear_off: string;
  onHover(index: number): void;
  onLeave(index: number): void;
  onActivate(index: number, event: MouseEvent): void;
}

export function row_element_id(index: number): string {
  return `tm-row-${index}`;
}

// Written out here: a class-name helper would be one more shared chunk for this small page.
function row_class(active: boolean, actionable: boolean, open: boolean): string {
  return ["ds-menu-item tm-row", active && "active", !actionable && "disabled", open && "open"].filter(Boolean).join(" ");
}

export function PanelRow({ row, index, active, open, tear_off, onHover, onLeave, onActivate }: PanelRowProps) {
  const actionable = is_actionable(row);
  const { text, value } = split_label(row.label);
  const icon = row_icon(row);
  const sub = row.kind === "sub";
  return (
    <div
      id={row_element_id(index)}
      role="menuitem"
      data-i={index}
      aria-disabled={actionable ? undefined : "true"}
      aria-haspopup={sub ? "menu" : undefined}
      aria-expanded={sub ? open : undefined}
      title={sub ? tear_off : undefined}
      class={row_class(active, actionable, sub && open)}
      onMouseMove={() => onHover(index)}
      onMouseLeave={() => onLeave(index)}
      onClick={(event) => onActivate(index, event)}
      onMouseDown={(event) => {
        // A middle press would start the browser's auto-scroll.
        if (event.button === 1) event.preventDefault();
      }}
      onAuxClick={(event) => {
        if (event.button === 1) onActivate(index, event);
      }}
    >
      <span class="ds-menu-ic">{icon && <Icon name={icon} size={14} />}</span>
      <span class="ds-menu-l">{text}</span>
      {value && <span class="tm-value">{value}</span>}
      {sub && <Icon name="chevronRight" size={12} class="ds-menu-sub" />}
    </div>
  );
}
