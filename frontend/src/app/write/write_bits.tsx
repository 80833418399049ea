// Small pieces the write flows share: a button's icon that turns while its work runs, the progress
// lines of a running job, and a notice's title with its detail.
import clsx from "clsx";
import { useEffect, useRef } from "preact/hooks";
import { progress_line } from "../../lib/plain_output";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import type { IconName } from "../../ui/icon_names";

export function BusyIcon({ icon, busy }: { icon: IconName; busy: boolean }) {
  return <Icon name={busy ? "refresh" : icon} class={clsx(busy && "read-spin")} />;
}

/** The classes of a write flow's button. */
export function button_class({ primary = false, danger = false, small = false }: { primary?: boolean; danger?: boolean; small?: boolean }): string {
  return clsx("btn", "wf-btn", danger ? "btn-danger" : primary && "btn-primary", small && "btn-sm");
}

/** "Title: detail", or the title alone when there is no detail. */
export function with_detail(title: string, detail: string | undefined): string {
  return detail ? `${title}: ${detail}` : title;
}

/** The job's lines, kept scrolled to the newest one. */
export function ProgressLines({ lines }: { lines: readonly string[] }) {
  const box = useRef<HTMLPreElement>(null);
  useEffect(() => {
    if (box.current) box.current.scrollTop = box.current.scrollHeight;
  }, [lines]);
  if (lines.length === 0) return null;
  return (
    <>
      <h3 class="wf-heading">{page_text("oa.progress")}</h3>
      <pre class="wf-lines" ref={box} tabIndex={0}>
        {lines.map(progress_line).join("\n")}
      </pre>
    </>
  );
}

export function Working({ text }: { text: string }) {
  return (
    <span class="wf-working" role="status">
      <Icon name="spinner" class="read-spin" />
      {text}
    </span>
  );
}
