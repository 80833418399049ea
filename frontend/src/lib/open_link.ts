// Opens a web address in the system's browser; the page cannot open one by itself.
import type { ToastRecord } from "../data/data_context";
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import { page_text } from "../texts/page_text";

export async function open_link(url: string, toast: (record: ToastRecord) => string): Promise<void> {
  try {
    await hostApi.openExternal(url);
  } catch (failure) {
    toast({ kind: "bad", title: page_text("link.openFailed"), detail: error_text(failure) });
  }
}
