// Opens a web address in the system's browser; the page cannot open one by itself.
import type { ToastRecord } from "../data/data_context";
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import { page_text } from "../texts/page_text";

/** `failed_key` names the failure toast's title, for places that word it their own way. */
export async function open_link(url: string, toast: (record: ToastRecord) => string, failed_key = "link.openFailed"): Promise<void> {
  try {
    await hostApi.openExternal(url);
  } catch (failure) {
    toast({ kind: "bad", title: page_text(failed_key), detail: error_text(failure) });
  }
}
