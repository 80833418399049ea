// The releases tab: the version coming next and the one live on both stores as trains with a lane
// per store, every version in a history table, and for an app folder the panels that send a
// version for review.
import { useDataValue } from "../../../data/data_provider";
import { useSettledReadAt } from "../../../shell/use_stores_read";
import { useRead } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { format_ago } from "../../../lib/format";
import { live_releases } from "../../../lib/live_releases";
import type { PortfolioApp, StoreSide } from "../../../lib/portfolio_app";
import { current_and_next } from "../../../lib/release_model";
import { read_testflight } from "../testflight/testflight_rules";
import { store_error_text } from "../../../lib/store_errors";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { Notice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { store_name } from "../../../ui/store_name";
import type { TabProps } from "../../tab_props";
import { SubmissionSection } from "../submission/SubmissionSection";
import { HistoryCard } from "./HistoryCard";
import { VersionTrain } from "./VersionTrain";

const STORES: readonly StoreSide[] = ["ios", "android"];

function StoreWarnings({ live }: { live: PortfolioApp }) {
  return (
    <>
      {STORES.map((store) => {
        const error = live.storeErrors?.[store];
        if (!error) return null;
        const stale = live.staleStores?.[store];
        const values = { store: store_name(store), error: store_error_text(error) };
        const text = stale ? page_text("releases.storeStale", { ...values, when: format_ago(stale) }) : page_text("releases.storeUnreadable", values);
        return <Notice key={store} tone="warn" text={text} />;
      })}
    </>
  );
}

function NotRead({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const unmapped = app.project !== null && !app.project.playAccount && !app.project.appleAccount;
  return (
    <Card>
      <EmptyState
        kind="cloud"
        title={page_text("releases.notReadTitle")}
        text={page_text("releases.notReadText")}
        actions={
          <button type="button" class="btn btn-primary" disabled={data.portfolioBusy !== null} onClick={() => void data.refreshPortfolio(true, false, true)}>
            {page_text("action.readStores")}
          </button>
        }
      />
      {unmapped && <p class="muted rel-tip">{page_text("releases.noAccounts")}</p>}
    </Card>
  );
}

function LiveView({ app, live, readAt }: { app: AppRecord; live: PortfolioApp; readAt: string | null }) {
  const hook = useWrite(app.project?.id ?? null);
  const entries = live_releases(live);
  const has_ios = app.ios !== null || Boolean(live.app?.platforms?.ios) || entries.some((entry) => entry.store === "ios");
  const testflight = useRead(app.target, "apple.testflight_status", { network: true, skip: !has_ios, shape: read_testflight });
  const computed = current_and_next(
    entries.filter((entry) => entry.store === "ios"),
    entries.filter((entry) => entry.store === "android"),
  );
  const next = live.release?.next ?? computed.next;
  const current = live.release?.current ?? computed.current;
  const train_props = { app, live, entries, testflight: testflight.data, hook: app.project ? hook : null };
  return (
    <>
      <StoreWarnings live={live} />
      {next && <VersionTrain kind="next" train={next} {...train_props} />}
      {current && <VersionTrain kind="current" train={current} {...train_props} />}
      {!next && !current && (
        <Card>
          <EmptyState kind="cloud" compact title={page_text("releases.noVersions")} text={page_text("releases.noVersionsText")} />
        </Card>
      )}
      <HistoryCard app={app} entries={entries} readAt={readAt} />
    </>
  );
}

export function ReleasesTab({ app }: TabProps) {
  const data = useDataValue();
  const live = data.liveFor(app);
  const status = data.statusFor(app);
  // The stores' versions are as old as the last finished read, however new the live answer.
  const read_at = useSettledReadAt();
  let body;
  if (live) body = <LiveView app={app} live={live} readAt={read_at} />;
  else if (data.portfolioBusy === "live") body = <Skeleton lines={4} block />;
  else body = <NotRead app={app} />;
  return (
    <div class="releases-tab">
      {body}
      <SubmissionSection app={app} summary={status?.summary ?? null} />
    </div>
  );
}
