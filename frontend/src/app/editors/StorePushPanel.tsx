// Sends files already saved in the app folder to a store: the tool's dry run first, then the
// confirmed write. Pending edits block it, since the store would get the files, not the screen.
import { useState } from "preact/hooks";
import { call_tool } from "../../data/tool_calls";
import type { WriteHook } from "../../data/write_hook";
import { error_text } from "../../host/error_text";
import { page_text } from "../../texts/page_text";
import type { IconName } from "../../ui/icon_names";
import { BusyIcon } from "../write/write_bits";
import { WriteButton } from "../write/WriteButton";
import { push_preview_lines } from "./editable_project";

export interface StorePushPanelProps {
  folder: string;
  write: WriteHook;
  method: string;
  args?: Record<string, unknown> | undefined;
  label: string;
  icon: IconName;
  done: string;
  disabled?: boolean | undefined;
  hint?: string | undefined;
  blocked?: string | null | undefined;
  after?: (() => void) | undefined;
}

type Preview = { ok: boolean; text: string };

export function StorePushPanel({ folder, write, method, args = {}, label, icon, done, disabled = false, hint, blocked, after }: StorePushPanelProps) {
  const [loading, set_loading] = useState(false);
  const [preview, set_preview] = useState<Preview | null>(null);

  const load = async () => {
    set_loading(true);
    try {
      const result = await call_tool(method, folder, { args });
      const lines = push_preview_lines(result);
      set_preview({ ok: result.ok === true, text: lines.length > 0 ? lines.join("\n") : page_text("ed.nothingToApply") });
    } catch (failure) {
      set_preview({ ok: false, text: error_text(failure) });
    } finally {
      set_loading(false);
    }
  };

  return (
    <div class="ed-push" data-method={method}>
      <div class="ed-push-row">
        <button type="button" class="btn btn-sm" disabled={disabled || loading} title={hint} aria-busy={loading ? "true" : undefined} onClick={() => void load()}>
          <BusyIcon icon={icon} busy={loading} />
          {label}
        </button>
        {blocked && <span class="ed-blocked">{blocked}</span>}
      </div>
      {preview && (
        <div class={preview.ok ? "ed-preview" : "ed-preview bad"}>
          <pre tabIndex={0}>{preview.text}</pre>
          <div class="actions">
            <button type="button" class="btn btn-sm" onClick={() => set_preview(null)}>
              {page_text("ed.close")}
            </button>
            {preview.ok && (
              <WriteButton
                hook={write}
                icon="upload"
                label={page_text("ed.applyNow")}
                primary
                disabled={Boolean(blocked)}
                {...(blocked ? { hint: blocked } : {})}
                action={{
                  method,
                  args,
                  title: label,
                  done,
                  after: () => {
                    set_preview(null);
                    after?.();
                  },
                }}
              />
            )}
          </div>
        </div>
      )}
    </div>
  );
}
