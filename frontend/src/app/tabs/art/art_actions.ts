// What the art tab and the screenshot editor do with the host beyond reads: replace one image with
// a file the user picks, and show the renders folder or one of its files.
import type { ToastRecord } from "../../../data/data_context";
import type { WriteHook } from "../../../data/write_hook";
import { error_text } from "../../../host/error_text";
import { hostApi } from "../../../host/host_api";
import { page_text } from "../../../texts/page_text";

export type Toast = (record: ToastRecord) => unknown;

/** Asks for an image, then replaces `to` with it through the confirmed write; cancelling does nothing. */
export async function replace_with_file(folder: string, to: string, name: string, hook: WriteHook, toast: Toast): Promise<void> {
  let from: string | null;
  try {
    from = await hostApi.pickImage(folder);
  } catch (failure) {
    toast({ kind: "bad", title: page_text("art.replace"), detail: error_text(failure) });
    return;
  }
  if (from === null) return;
  await hook.run({
    method: "art.replace",
    args: { from, to },
    title: page_text("art.replaceTitle", { name }),
    done: page_text("art.replaced"),
  });
}

/** Shows a place of the app folder; `open` only for folders and the gallery page, which the host opens. */
export async function reveal(folder: string, rel: string, open: boolean, toast: Toast): Promise<void> {
  try {
    await hostApi.reveal(folder, rel, open);
  } catch (failure) {
    toast({ kind: "bad", title: page_text("art.notThere"), detail: error_text(failure) });
  }
}

export async function load_data_url(answer: Promise<{ data?: { dataUrl?: string } | null }>): Promise<string | null> {
  const url = (await answer).data?.dataUrl;
  return typeof url === "string" ? url : null;
}
