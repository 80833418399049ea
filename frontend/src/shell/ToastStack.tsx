import clsx from "clsx";
import { useDataValue } from "../data/data_provider";
import { useToasts } from "../data/progress_hooks";
import type { ToastKind } from "../data/data_context";
import type { Toast } from "../data/toasts";
import type { Tone } from "../lib/tone";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import type { IconName } from "../ui/icon_names";
import { toast_progress } from "./toast_progress";

const LOOK: Readonly<Record<ToastKind, { icon: IconName; tone: Tone }>> = {
  job: { icon: "refresh", tone: "accent" },
  ok: { icon: "check", tone: "ok" },
  bad: { icon: "alertCircle", tone: "bad" },
  info: { icon: "info", tone: "info" },
};

function JobBar({ toast }: { toast: Toast }) {
  const view = toast_progress(toast.progress);
  if (view === null) {
    return (
      <div class="toast-bar indeterminate" role="progressbar" aria-label={toast.title}>
        <span class="toast-bar-fill" />
      </div>
    );
  }
  return (
    <div class="toast-progress">
      <div class="toast-bar" role="progressbar" aria-label={toast.title} aria-valuemin={0} aria-valuemax={100} aria-valuenow={view.percent}>
        <span class="toast-bar-fill" style={{ width: `${view.percent}%` }} />
      </div>
      <span class="toast-count">
        {view.done} / {view.total} · {view.percent}%
      </span>
    </div>
  );
}

function ToastLog({ lines }: { lines: readonly string[] }) {
  return (
    <details class="toast-log">
      <summary>{page_text("toast.log", { count: lines.length })}</summary>
      <pre class="selectable">{lines.join("\n")}</pre>
    </details>
  );
}

function ToastView({ toast, onClose, onCancel }: { toast: Toast; onClose: () => void; onCancel: (job: string) => void }) {
  const { icon, tone } = LOOK[toast.kind];
  const lines = toast.lines ?? [];
  return (
    <div class={clsx("toast", `tone-${tone}`)} role={toast.kind === "bad" ? "alert" : undefined} data-kind={toast.kind}>
      <Icon name={icon} size={18} class={clsx("toast-icon", toast.kind === "job" && "read-spin")} />
      <div class="toast-main">
        <p class="toast-text">
          <strong class="toast-title">{toast.title}</strong>
          {toast.detail && <span class="toast-detail"> {toast.detail}</span>}
        </p>
        {toast.kind === "job" && <JobBar toast={toast} />}
        {lines.length > 1 && <ToastLog lines={lines} />}
      </div>
      {toast.kind === "job" && toast.job && (
        <button type="button" class="btn btn-ghost toast-cancel" onClick={() => onCancel(toast.job as string)}>
          {page_text("common.cancel")}
        </button>
      )}
      <button type="button" class="btn btn-ghost btn-icon" aria-label={page_text("common.close")} title={page_text("common.close")} onClick={onClose}>
        <Icon name="x" />
      </button>
    </div>
  );
}

/** The page's toasts, newest last, announced politely; a failure is announced at once. */
export function ToastStack() {
  const toasts = useToasts();
  const { dismiss, cancelJob } = useDataValue();
  return (
    <div class="toasts" aria-live="polite">
      {toasts.map((toast) => (
        <ToastView key={toast.id} toast={toast} onClose={() => dismiss(toast.id)} onCancel={cancelJob} />
      ))}
    </div>
  );
}
