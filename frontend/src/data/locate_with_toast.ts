// Finding a folder that has gone missing, from wherever the page offers it: the folder's banner, its
// card and the app's hero. Kept with the data layer so the portfolio and the screens loaded later
// share one copy.
import { error_text } from "../host/error_text";
import type { ProjectView } from "../host/host_records";
import { page_text } from "../texts/page_text";
import type { DataValue } from "./data_provider";
import { locate_folder } from "./folder_setup";

/** Asks for the folder's new place in the host's folder dialog, and tells how it went in a toast. */
export async function locate_with_toast(data: Pick<DataValue, "reload" | "toast">, folder: ProjectView): Promise<void> {
  try {
    const found = await locate_folder(folder.id);
    // No answer: the user closed the dialog, which needs no word.
    if (!found) return;
    await data.reload();
    data.toast({ kind: "ok", title: page_text("folder.located", { name: found.name || folder.name }) });
  } catch (failure) {
    data.toast({ kind: "bad", title: page_text("folder.locateFailed"), detail: error_text(failure) });
  }
}
