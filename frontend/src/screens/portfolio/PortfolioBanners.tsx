// The notices above the figures, most pressing first: the portfolio read failed, Google APIs are
// off, accounts whose apps were never listed, and the stores not read yet.
import clsx from "clsx";
import { useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { useReadsBusy } from "../../data/read_hooks";
import { TAG_ALL } from "../../data/read_key";
import { page_text } from "../../texts/page_text";
import { BlockedApisBanner } from "../../ui/BlockedApisBanner";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { ImportAppsButton } from "../../ui/ReadButtons";
import type { BlockedReads } from "./blocked_reads";

export interface PortfolioBannersProps {
  blocked: BlockedReads;
  /** Reads the apps' saved health again once the retry's reads are done. */
  afterRetry: () => void;
  unimported: number;
  hasLiveRows: boolean;
}

function useBlockedRetry(blocked: BlockedReads, afterRetry: () => void): [() => void, boolean] {
  const data = useDataValue();
  const [busy, set_busy] = useState(false);
  const retry = () => {
    set_busy(true);
    const reads: Promise<unknown>[] = blocked.apps.map((app) => data.schedule(app.target, "health", {}, 0, true));
    if (blocked.live) reads.push(data.refreshPortfolio(true, false, true));
    void Promise.allSettled(reads).then(() => {
      set_busy(false);
      afterRetry();
    });
  };
  return [retry, busy];
}

function ReadStoresNotice() {
  const data = useDataValue();
  const busy = useReadsBusy({ tags: [TAG_ALL] });
  return (
    <Notice
      tone="info"
      icon="cloudDownload"
      text={page_text("portfolio.notReadNotice")}
      action={
        <button type="button" class="btn btn-primary" disabled={busy} aria-busy={busy} onClick={() => void data.readAll(true)}>
          <Icon name="refresh" class={clsx(busy && "read-spin")} />
          {page_text("action.readStores")}
        </button>
      }
    />
  );
}

export function PortfolioBanners({ blocked, afterRetry, unimported, hasLiveRows }: PortfolioBannersProps) {
  const data = useDataValue();
  const [retry, busy] = useBlockedRetry(blocked, afterRetry);
  const first_read = !hasLiveRows && data.ready && data.portfolioBusy !== "live";
  return (
    <div class="pf-banners">
      {data.portfolioError !== null && <Notice tone="bad" text={data.portfolioError} />}
      <BlockedApisBanner groups={blocked.groups} retry={retry} busy={busy} />
      {unimported > 0 && (
        <Notice tone="warn" icon="download" text={page_text("portfolio.notImported", { count: unimported })} action={<ImportAppsButton />} />
      )}
      {first_read && <ReadStoresNotice />}
    </div>
  );
}
