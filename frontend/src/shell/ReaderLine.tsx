import { useMemo } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import { useReader } from "../data/progress_hooks";
import { has_unread_apps } from "../data/unread_apps";
import { page_text } from "../texts/page_text";
import { reader_line } from "./reader_line";

/** The side bar's line about the page's reading; nothing when there is nothing to say. */
export function ReaderLine() {
  const data = useDataValue();
  const stats = useReader((reader) => reader);
  const { ready, apps } = data;
  const hasUnread = useMemo(() => has_unread_apps(apps, data), [apps, data.portfolio, data.live]);
  // "*" is the target of the reads of the whole workspace, the portfolio's.
  const nameOf = (target: string) => (target === "*" ? page_text("nav.portfolio") : (apps.find((app) => app.target === target)?.name ?? target));
  const view = reader_line({ ...stats, autoRead: data.settings.refresh.autoRead }, { ready, hasApps: apps.length > 0, hasUnread, nameOf });
  if (view === null) return null;
  return (
    <div class="reader-line">
      {view.text !== null && <span class="reader-text">{view.text}</span>}
      {view.failed && (
        <span class="reader-failed tone-bad" title={view.failed.title}>
          {view.failed.text}
        </span>
      )}
      {view.percent !== null && (
        <div class="reader-bar" role="progressbar" aria-label={view.text ?? undefined} aria-valuemin={0} aria-valuemax={100} aria-valuenow={view.percent}>
          <span class="reader-bar-fill" style={{ width: `${view.percent}%` }} />
        </div>
      )}
      {view.backoff && (
        <span class="reader-backoff tone-warn" title={view.backoff.title}>
          {view.backoff.text}
        </span>
      )}
      {view.quota && (
        <span class="reader-quota" title={view.quota.title}>
          {view.quota.text}
        </span>
      )}
    </div>
  );
}
