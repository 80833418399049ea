// The small menu of one store version: copy its version and build, open it in the store's console.
import type { Store } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import { page_text } from "../texts/page_text";
import { copy_with_toast, open_in_console_item, type AppMenuData } from "./app_actions";
import { SEPARATOR, type MenuList } from "./menu_entry";

export function version_menu_items(
  data: AppMenuData,
  app: AppRecord,
  store: Store,
  version: string | null | undefined,
  build: string | number | null | undefined,
): MenuList {
  const version_text = version ?? "";
  const build_text = build === null || build === undefined ? "" : String(build);
  return [
    version_text !== "" && {
      label: page_text("cm.copyVersion"),
      icon: "copy",
      shortcut: version_text,
      onSelect: () => void copy_with_toast(data, version_text),
    },
    build_text !== "" && {
      label: page_text(store === "ios" ? "cm.copyBuild" : "cm.copyVersionCode"),
      icon: "copy",
      shortcut: build_text,
      onSelect: () => void copy_with_toast(data, build_text),
    },
    SEPARATOR,
    open_in_console_item(data, app, store),
  ];
}
