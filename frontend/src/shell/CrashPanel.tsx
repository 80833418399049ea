import clsx from "clsx";
import { useState } from "preact/hooks";
import type { CrashReport } from "../lib/crash/crash_report";
import { page_text } from "../texts/page_text";
import { copy_details, page_crash_services, reset_saved_state, type CrashServices } from "./crash_actions";

interface CrashPanelProps {
  /** The failed part's place name, as the crash report names it. */
  where: string;
  /** The panel stands in for the whole window. */
  full: boolean;
  info: CrashReport;
  /** Renders the failed part again; null where there is nothing left to retry. */
  onRetry: (() => void) | null;
  services?: CrashServices;
}

/** Stands in for a part of the page that failed to render, with the ways out. */
export function CrashPanel({ where, full, info, onRetry, services = page_crash_services }: CrashPanelProps) {
  const [status, set_status] = useState("");
  const show = (text: string | null) => {
    if (text !== null) set_status(text);
  };
  // The full panel is all the window shows, so its title is the page's heading.
  const Title = full ? "h1" : "h2";
  const panel = (
    <div class={clsx("crash", full && "crash-full")} role="alert" data-crash={where}>
      <div class="crash-box">
        <Title>{page_text(full ? "crash.titleApp" : "crash.titleScreen")}</Title>
        <p>{page_text(full ? "crash.leadApp" : "crash.leadScreen")}</p>
        <pre class="crash-msg selectable">{info.message}</pre>
        <details>
          <summary>{page_text("crash.details")}</summary>
          {/* It scrolls, so the keyboard must be able to reach it. */}
          <pre class="crash-detail selectable" tabIndex={0}>
            {info.detail}
          </pre>
        </details>
        <div class="actions">
          <button type="button" class="btn" onClick={() => void copy_details(info.detail, services).then(show)}>
            {page_text("crash.copy")}
          </button>
          {onRetry && (
            <button type="button" class="btn" onClick={onRetry}>
              {page_text("crash.retry")}
            </button>
          )}
          <button type="button" class="btn btn-primary" onClick={() => services.reload()}>
            {page_text("crash.reload")}
          </button>
          <button
            type="button"
            class="btn btn-ghost"
            title={page_text("crash.resetHint")}
            onClick={() => void reset_saved_state(services).then(show)}
          >
            {page_text("crash.reset")}
          </button>
        </div>
        <p class="small muted" role="status">
          {status}
        </p>
        <p class="small muted">{page_text("crash.logNote")}</p>
      </div>
    </div>
  );
  // In the window's place it is the page's main content, where assistive technology looks first.
  return full ? <main class="crash-page">{panel}</main> : panel;
}
