// The glyph before a row: the fixed tray items by id, every sub item alike, and the apps.
import type { IconName } from "../ui/icon_names";
import type { MenuRow } from "./menu_rows";

const ITEM_ICONS: Readonly<Record<string, IconName>> = {
  "tray-open": "appWindow",
  "tray-read": "refresh",
  "tray-mute": "bellSlash",
  "tray-update": "cloudDownload",
  "tray-settings": "settings",
  "tray-quit": "power",
};

export function row_icon(row: MenuRow): IconName | null {
  if (row.kind === "sub") return "layers";
  if (row.id.startsWith("tray-app:")) return "cube";
  return Object.prototype.hasOwnProperty.call(ITEM_ICONS, row.id) ? ITEM_ICONS[row.id]! : null;
}
