// What a folder's card offers, on the card and in its context menu. A folder that is gone offers
// only to be found again (or removed): every other action would fail on a path that is not there.
import type { ProjectView } from "../../host/host_records";
import type { MenuList } from "../../menus/menu_entry";
import { SEPARATOR } from "../../menus/menu_entry";
import { page_text } from "../../texts/page_text";
import type { FolderStoreId } from "./folder_ids";

export type FolderAction = "locate" | "open" | "reveal" | "check" | "gallery";

export function card_actions(folder: Pick<ProjectView, "missing">): FolderAction[] {
  return folder.missing ? ["locate"] : ["open", "reveal", "check", "gallery"];
}

export interface FolderMenuHandlers {
  open(): void;
  reveal(): void;
  check(): void;
  gallery(): void;
  copy(text: string): void;
  remove(): void;
}

export interface FolderMenuInput {
  folder: Pick<ProjectView, "path" | "missing">;
  /** The name the card shows. */
  name: string;
  ids: readonly FolderStoreId[];
  /** Another action of the screen is running. */
  busy: boolean;
}

export function folder_menu({ folder, name, ids, busy }: FolderMenuInput, run: FolderMenuHandlers): MenuList {
  const present = !folder.missing;
  const busy_reason = busy ? page_text("cm.busy") : false;
  const id_of = (store: FolderStoreId["store"]) => ids.find((entry) => entry.store === store)?.id ?? null;
  const bundle = id_of("ios");
  const package_name = id_of("android");
  return [
    present && { label: page_text("folders.open"), icon: "arrowRight", onSelect: run.open },
    present && { label: page_text("folders.reveal"), icon: "folder", onSelect: run.reveal },
    SEPARATOR,
    present && { label: page_text("folders.check"), icon: "shield", disabled: busy_reason, onSelect: run.check },
    present && { label: page_text("folders.gallery"), icon: "grid", disabled: busy_reason, onSelect: run.gallery },
    SEPARATOR,
    {
      label: page_text("cm.copy"),
      icon: "copy",
      submenu: [
        { label: page_text("cm.copyPath"), onSelect: () => run.copy(folder.path) },
        bundle !== null && { label: page_text("cm.copyBundleId"), shortcut: bundle, onSelect: () => run.copy(bundle) },
        package_name !== null && { label: page_text("cm.copyPackage"), shortcut: package_name, onSelect: () => run.copy(package_name) },
      ],
    },
    SEPARATOR,
    { label: page_text("folders.remove", { name }), icon: "trash", danger: true, onSelect: run.remove },
  ];
}
