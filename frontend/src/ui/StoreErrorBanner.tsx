// A store that could not be read, said in one sentence with the one action that usually fixes it.
import clsx from "clsx";
import { useEffect } from "preact/hooks";
import { useData } from "../data/data_context";
import { open_link } from "../lib/open_link";
import { log_store_error_once } from "../lib/store_error_log";
import { store_error_notice, type StoreErrorRecord } from "../lib/store_errors";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";

export interface StoreErrorBannerProps {
  store: string;
  record: StoreErrorRecord;
  app: string | null;
  retry?: () => void;
  busy?: boolean;
  /** The text key with {store} and {error} for an error that is not a known Google one. */
  fallbackKey: string;
}

function FixLink({ url, label }: { url: string; label: string }) {
  const { toast } = useData();
  return (
    <button type="button" class="btn btn-primary" onClick={() => void open_link(url, toast)}>
      <Icon name="external" />
      {label}
    </button>
  );
}

export function StoreErrorBanner({ store, record, app, retry, busy = false, fallbackKey }: StoreErrorBannerProps) {
  const notice = store_error_notice(store, record, app, fallbackKey);
  const { googleError, raw } = notice;
  useEffect(() => log_store_error_once(store, raw, googleError), [store, raw]);
  return (
    <div class="notice warn store-error" role="status">
      <Icon name="alert" />
      <div class="notice-text">
        <span class="selectable">{notice.text}</span>
        {notice.showDetails && (
          <details class="store-error-details">
            <summary>{page_text("gerr.details")}</summary>
            <pre class="selectable">{raw}</pre>
          </details>
        )}
      </div>
      <div class="notice-action">
        {googleError?.kind === "api-disabled" && <FixLink url={googleError.activationUrl} label={page_text("gerr.turnOn")} />}
        {googleError?.kind === "no-app-access" && <FixLink url={googleError.usersUrl} label={page_text("gerr.openUsers")} />}
        {retry && (
          <button type="button" class="btn" disabled={busy} aria-busy={busy} onClick={retry}>
            <Icon name="refresh" class={clsx(busy && "read-spin")} />
            {page_text("gerr.checkAgain")}
          </button>
        )}
      </div>
    </div>
  );
}
