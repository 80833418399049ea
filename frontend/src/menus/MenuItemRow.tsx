import { clsx } from "clsx";
import { Icon } from "../ui/Icon";
import { page_text } from "../texts/page_text";
import type { NormalItem } from "./menu_entry";

interface MenuItemRowProps {
  id: string;
  index: number;
  item: NormalItem;
  cursor: boolean;
  expanded: boolean;
  can_tear_off: boolean;
  on_enter: (index: number) => void;
  on_activate: (index: number, event: MouseEvent) => void;
}

/**
 * One item: the icon column (a check mark for checked check items), the label with its note under
 * it, the shortcut and a chevron for submenus.
 */
export function MenuItemRow({ id, index, item, cursor, expanded, can_tear_off, on_enter, on_activate }: MenuItemRowProps) {
  const disabled = Boolean(item.disabled);
  const has_submenu = item.submenu !== undefined;
  const title =
    typeof item.disabled === "string" ? item.disabled : has_submenu && can_tear_off ? page_text("cm.tearOff") : undefined;
  const check_item = item.checked !== undefined;
  return (
    <div
      id={id}
      data-index={index}
      role={check_item ? "menuitemcheckbox" : "menuitem"}
      aria-checked={check_item ? item.checked : undefined}
      aria-disabled={disabled || undefined}
      aria-haspopup={has_submenu ? "menu" : undefined}
      aria-expanded={has_submenu ? expanded : undefined}
      title={title}
      class={clsx("ds-menu-item", cursor && "is-cursor", item.danger && "danger", disabled && "disabled")}
      onPointerEnter={() => on_enter(index)}
      // A middle press would start the browser's auto-scroll.
      onMouseDown={(event) => {
        if (event.button === 1) event.preventDefault();
      }}
      onClick={(event) => on_activate(index, event)}
      onAuxClick={(event) => {
        if (event.button === 1) on_activate(index, event);
      }}
    >
      <span class="ds-menu-icon">
        {item.checked ? <Icon name="check" weight="bold" /> : item.icon ? <Icon name={item.icon} /> : null}
      </span>
      {item.note === undefined ? (
        <span class="ds-menu-label">{item.label}</span>
      ) : (
        <span class="ds-menu-text">
          <span class="ds-menu-label">{item.label}</span>
          <span class="ds-menu-note">
            {item.note}
            {item.noteIcon ? <Icon name={item.noteIcon} size={12} /> : null}
          </span>
        </span>
      )}
      {item.shortcut ? <span class="ds-menu-shortcut">{item.shortcut}</span> : null}
      {has_submenu ? <Icon name="chevronRight" class="ds-menu-chevron" /> : null}
    </div>
  );
}
