// A folder card wired to the screen: its look-ups in the data provider, its menu and its actions.
import { useDataValue } from "../../data/data_provider";
import type { ProjectView } from "../../host/host_records";
import { copy_with_toast } from "../../menus/app_actions";
import { useContextMenu } from "../../menus/use_context_menu";
import { useNav } from "../../shell/nav_context";
import { accounts_of_kind } from "./account_choice";
import { FolderCard } from "./FolderCard";
import { folder_app_name, folder_store_ids } from "./folder_ids";
import { folder_menu } from "./folder_menu";
import type { FoldersScreenState } from "./use_folders_screen";
import { useFolderActions } from "./use_folder_actions";

export function FolderItem({ folder, screen }: { folder: ProjectView; screen: FoldersScreenState }) {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const actions = useFolderActions(folder);
  const entry = data.statusOf(folder);
  const name = folder_app_name(folder, entry);
  const ids = folder_store_ids(entry);
  const busy = screen.busy !== null || actions.busy;
  const act = {
    locate: () => void actions.locate(),
    open: () => nav.go({ screen: "app", appId: folder.id, tab: "releases" }),
    reveal: () => screen.reveal(folder),
    check: () => screen.check(folder),
    gallery: () => screen.gallery(folder),
  };
  const menu = attach(
    () =>
      folder_menu(
        { folder, name, ids, busy },
        { ...act, copy: (text) => void copy_with_toast(data, text), remove: () => screen.remove(folder) },
      ),
    `folder:${folder.id}`,
  );
  return (
    <FolderCard
      folder={folder}
      name={name}
      entry={entry}
      ids={ids}
      icon={data.icons[folder.id] ?? null}
      home={data.info?.home ?? null}
      accounts={{ play: accounts_of_kind(data.accounts, "play"), apple: accounts_of_kind(data.accounts, "apple") }}
      busy={busy}
      menu={menu}
      act={act}
      chooseAccount={(side, value) => screen.chooseAccount(folder, side, value)}
      remove={() => screen.remove(folder)}
    />
  );
}
