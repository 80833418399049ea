// The dry-run preview dialog that the shell mounts once: it answers every `request_write_preview`
// between a passed dry run and the host's confirmation.
import { useEffect, useRef, useState } from "preact/hooks";
import { mount_write_preview } from "../data/write_preview";
import type { ToolResult } from "../host/tool_result";
import { page_text } from "../texts/page_text";
import { Dialog } from "./Dialog";
import { Icon } from "./Icon";
import { preview_lines } from "./preview_lines";

interface PendingPreview {
  /** Tells one request's dialog from the next one's, so that a newer request opens afresh. */
  serial: number;
  title: string;
  dryRun: ToolResult;
  answer: (go: boolean) => void;
}

let serial = 0;

export function WritePreview() {
  const [shown, set_shown] = useState<PendingPreview | null>(null);
  const pending = useRef<PendingPreview | null>(null);

  useEffect(() => {
    const unmount = mount_write_preview(
      (title, dryRun) =>
        new Promise<boolean>((resolve) => {
          // One preview at a time: a newer write takes the dialog, and the older one, never
          // confirmed, is answered as cancelled so that its caller does not wait for ever.
          pending.current?.answer(false);
          const request: PendingPreview = {
            serial: ++serial,
            title,
            dryRun,
            answer: (go) => {
              if (pending.current === request) {
                pending.current = null;
                set_shown(null);
              }
              resolve(go);
            },
          };
          pending.current = request;
          set_shown(request);
        }),
    );
    return () => {
      unmount();
      pending.current?.answer(false);
    };
  }, []);

  if (!shown) return null;
  return <PreviewDialog key={shown.serial} request={shown} />;
}

function PreviewDialog({ request }: { request: PendingPreview }) {
  const { shown, more } = preview_lines(request.dryRun.output);
  const cancel = () => request.answer(false);
  return (
    <Dialog
      wide
      icon="eye"
      title={request.title}
      onClose={cancel}
      actions={
        <>
          <button type="button" class="btn" onClick={cancel}>
            {page_text("common.cancel")}
          </button>
          <button type="button" class="btn btn-primary" data-autofocus onClick={() => request.answer(true)}>
            <Icon name="arrowRight" />
            {page_text("preview.continue")}
          </button>
        </>
      }
    >
      <p class="preview-lead">{page_text("preview.lead")}</p>
      {request.dryRun.command && <code class="preview-command mono-id">{request.dryRun.command}</code>}
      {shown.length > 0 ? (
        <>
          <pre class="preview-lines">{shown.join("\n")}</pre>
          {more > 0 && <p class="preview-more muted">{page_text("preview.more", { count: more })}</p>}
        </>
      ) : (
        <p class="preview-nothing muted">{page_text("preview.nothing")}</p>
      )}
    </Dialog>
  );
}
