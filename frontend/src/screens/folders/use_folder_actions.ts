// Finding a folder that has gone missing, or dropping it from the list: what the folders screen and
// an app's own screen both offer for such a folder. Each reports with a toast, wherever it runs.
import { useRef, useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { locate_with_toast } from "../../data/locate_with_toast";
import { remove_folder } from "../../data/folder_setup";
import { error_text } from "../../host/error_text";
import type { ProjectView } from "../../host/host_records";
import { page_text } from "../../texts/page_text";

export interface FolderActions {
  busy: boolean;
  /** Asks for the folder's new place in the host's folder dialog. */
  locate(): Promise<void>;
  /** Removes the folder from the list (its files stay), then runs `then`. */
  remove(then?: () => void): Promise<void>;
}

export function useFolderActions(folder: ProjectView): FolderActions {
  const data = useDataValue();
  const [busy, set_busy] = useState(false);
  const running = useRef(false);

  const guarded = async (body: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    set_busy(true);
    try {
      await body();
    } finally {
      running.current = false;
      set_busy(false);
    }
  };

  const locate = () => guarded(() => locate_with_toast(data, folder));

  const remove = (then?: () => void) =>
    guarded(async () => {
      try {
        await remove_folder(folder.id);
      } catch (failure) {
        data.toast({ kind: "bad", title: page_text("toast.saveFailed"), detail: error_text(failure) });
        return;
      }
      await data.reload();
      data.toast({ kind: "ok", title: page_text("folder.removed", { name: folder.name }) });
      then?.();
    });

  return { busy, locate, remove };
}
