import { useDataValue } from "../data/data_provider";
import { reader_line } from "./reader_line";

/** The side bar's line about the page's reading; nothing when there is nothing to say. */
export function ReaderLine() {
  const { reader, ready, apps } = useDataValue();
  const view = reader_line(reader, { ready, hasApps: apps.length > 0 });
  if (view === null) return null;
  return (
    <div class="reader-line">
      {view.text !== null && <span class="reader-text">{view.text}</span>}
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
