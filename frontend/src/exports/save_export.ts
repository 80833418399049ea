// Saving one export: built in the page, written by the host after its save dialog.
import type { ToastRecord } from "../data/data_context";
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import { page_text } from "../texts/page_text";
import type { ExportItem } from "./export_item";

export type ShowToast = (record: ToastRecord) => string;

export async function save_export(item: ExportItem, toast: ShowToast): Promise<void> {
  if (item.disabled !== false) {
    toast({ kind: "info", title: item.label, detail: item.disabled });
    return;
  }
  try {
    const content = await item.build();
    const path = await hostApi.exportSave(item.file, item.kind, content, item.personal);
    // No path: the user closed one of the dialogs, which needs no answer.
    if (path) toast({ kind: "ok", title: page_text("export.saved"), detail: path });
  } catch (failure) {
    toast({ kind: "bad", title: page_text("export.failed"), detail: error_text(failure) });
  }
}
