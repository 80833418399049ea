// One banner for every Google Cloud project whose turned-off API keeps apps from being read, each
// with the link that turns it on, and one retry for all of them.
import clsx from "clsx";
import { useData } from "../data/data_context";
import { google_error_page_text } from "../lib/google_errors";
import { open_link } from "../lib/open_link";
import type { BlockedApi } from "../lib/store_errors";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";

export interface BlockedApisBannerProps {
  groups: readonly BlockedApi[];
  retry: () => void;
  busy: boolean;
}

export function BlockedApisBanner({ groups, retry, busy }: BlockedApisBannerProps) {
  const { toast } = useData();
  if (groups.length === 0) return null;
  const apps = [...new Set(groups.flatMap((group) => group.apps))].join(", ");
  return (
    <div class="notice warn blocked-apis" role="status">
      <Icon name="cloud" />
      <div class="notice-text">
        <strong>{page_text("gerr.portfolio", { count: groups.length, apps })}</strong>
        <ul class="blocked-apis-list">
          {groups.map((group) => (
            <li key={`${group.projectId ?? "?"}\u001f${group.service}`}>
              <span>{google_error_page_text(group)}</span>
              <button type="button" class="btn btn-primary" onClick={() => void open_link(group.activationUrl, toast)}>
                <Icon name="external" />
                {page_text("gerr.turnOn")}
              </button>
            </li>
          ))}
        </ul>
      </div>
      <div class="notice-action">
        <button type="button" class="btn" disabled={busy} aria-busy={busy} onClick={retry}>
          <Icon name="refresh" class={clsx(busy && "read-spin")} />
          {page_text("gerr.checkAgain")}
        </button>
      </div>
    </div>
  );
}
