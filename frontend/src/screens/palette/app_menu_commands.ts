// The current app's context menu as palette entries: every item that does something, submenus
// flattened into "Parent · Item" titles.
import { is_item, normalize_menu, type MenuList, type NormalMenu } from "../../menus/menu_entry";
import { page_text } from "../../texts/page_text";
import type { PaletteCommand } from "./palette_command";

/**
 * Opening the app and its tabs is already offered as the palette's own app and tab entries, and
 * a disabled item would run nothing, so both stay out.
 */
export function app_menu_commands(menu: MenuList, app_name: string): PaletteCommand[] {
  const group = page_text("palette.gApp", { name: app_name });
  const skipped = new Set([page_text("cm.open"), page_text("cm.openTab")]);
  const commands: PaletteCommand[] = [];
  const walk = (list: NormalMenu, prefix: string) => {
    list.forEach((entry, position) => {
      if (!is_item(entry) || entry.disabled || skipped.has(entry.label)) return;
      const title = prefix ? `${prefix} · ${entry.label}` : entry.label;
      if (entry.submenu) {
        walk(entry.submenu, title);
        return;
      }
      const { onSelect } = entry;
      if (!onSelect) return;
      commands.push({
        id: `appcmd-${prefix}-${position}-${entry.label}`,
        group,
        title,
        ...(entry.icon && { icon: entry.icon }),
        ...(entry.shortcut && { hint: entry.shortcut }),
        keywords: app_name,
        run: onSelect,
      });
    });
  };
  walk(normalize_menu(menu), "");
  return commands;
}
